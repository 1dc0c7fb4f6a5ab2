/*
 * Turns text tables into typed records and narrows them by kind. A loader names the fields as
 * member pointers in column order; the shared reader decodes the file, splits it into records and
 * each record at '|', and converts each field by the type of its member. Story, goods and figure
 * tables take the path that drops bad records, while chart and map tables keep a placeholder and a
 * complaint for each. The searches take a loaded list by value and return the matches in file
 * order, so one can feed another.
 */
#include "core/tables/data_source.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/files/file_io.h"
#include "core/files/tcvn3.h"
#include "core/tables/record_text.h"

namespace quorvia {
namespace {

bool ReadField(const QString& text, QString& field) {
  field = text;
  return true;
}

// An empty field counts as 0. Text that is no number fails, and so does a size above 2147483647;
// NaN fails too, because its comparison is false.
bool ReadField(const QString& text, double& field) {
  bool is_number = true;
  field = text.isEmpty() ? 0 : text.toDouble(&is_number);
  return is_number && std::abs(field) <= std::numeric_limits<std::int32_t>::max();
}

// Goes through the double reader, so it shares its limits and accepts a number written with a
// decimal point, which is then rounded.
bool ReadField(const QString& text, Whole& field) {
  double number = 0;
  if (!ReadField(text, number)) return false;
  field = RoundToEven(number);
  return true;
}

// `members` are the record's fields in the order of the file.
template <typename Record, typename... Members>
std::optional<Record> ParseRecord(const QString& text, Members... members) {
  // The split keeps empty parts: "a||b" has three fields, the middle one empty.
  const QStringList fields = text.split(u'|');
  // This check must come before the fold below, which advances `field` once per member and would
  // otherwise run past the end of a short record.
  if (fields.size() != sizeof...(members)) return std::nullopt;
  Record record;
  auto field = fields.begin();
  // The fold runs from left to right and stops at the first bad field, so the order of `members`
  // decides which column lands where.
  if (!(ReadField(TrimTabs(*field++), record.*members) && ...)) return std::nullopt;
  return record;
}

enum class BadRecords { Skip, Report };

// Only an unreadable file makes this fail. A file whose records all have the wrong shape gives a
// success with an empty table under Skip, or one full of placeholders under Report.
template <typename Record, typename... Members>
Result<CheckedTable<Record>> ReadTable(const QString& path, BadRecords bad_records, Members... members) {
  const Result<QByteArray> bytes = ReadWholeFile(path);
  if (!bytes) return Failure{bytes.Reason()};
  CheckedTable<Record> table;
  for (const QString& text : SplitRecordTexts(FromTcvn3(*bytes))) {
    const std::optional<Record> record = ParseRecord<Record>(text, members...);
    if (!record && bad_records == BadRecords::Skip) continue;
    if (!record) table.Complaints.append("bản ghi lỗi");
    // Reached with no record only under Report: three texts with a bad second one give three
    // records and one complaint, so later records keep their positions.
    table.Records.push_back(record.value_or(Record{}));
  }
  return table;
}

// Complaints can be dropped here because Skip never adds one.
template <typename Record, typename... Members>
Result<std::vector<Record>> ReadGoodRecords(const QString& path, Members... members) {
  auto table = ReadTable<Record>(path, BadRecords::Skip, members...);
  if (!table) return Failure{table.Reason()};
  return std::move(table->Records);
}

// The eight shared columns come first and `further_members` after them. The member pointers are
// those of TwoNumberRecord, so Record must be that type or derive from it.
template <typename Record, typename... Members>
Result<std::vector<Record>> ReadTwoNumberTemplates(const QString& path, Members... further_members) {
  using R = TwoNumberRecord;
  return ReadGoodRecords<Record>(path, &R::Content, &R::FirstQuantityName, &R::SecondQuantityName, &R::Unit, &R::LeastA,
                                 &R::MostA, &R::LeastB, &R::MostB, further_members...);
}

// `matches` tells what stays, hence the negation; the erasure keeps the order of the remaining
// records.
template <typename Record, typename Predicate>
std::vector<Record> Keep(std::vector<Record> records, Predicate matches) {
  std::erase_if(records, [&](const Record& record) { return !matches(record); });
  return records;
}

}  // namespace

namespace DataSource {

Result<std::vector<ThingRecord>> LoadItems(const QString& path) {
  using R = ThingRecord;
  return ReadGoodRecords<R>(path, &R::Name, &R::PictureFile, &R::PriceLevel, &R::Category);
}

// Expects six fields where LoadItems expects four, so a file meant for one loads as an empty list
// through the other.
Result<std::vector<ThingRecord>> LoadGoods(const QString& path) {
  using R = ThingRecord;
  return ReadGoodRecords<R>(path, &R::Name, &R::PictureFile, &R::PriceLevel, &R::Category, &R::LeastPrice,
                            &R::MostPrice);
}

// Here Sline follows SLine1 and SLine2. Swapping two text columns in such a list still parses, so
// a mistake shows only in the wording of the problems.
Result<std::vector<StoryRecord>> LoadOneStepTemplates(const QString& path) {
  using R = StoryRecord;
  return ReadGoodRecords<R>(path, &R::Content, &R::SLine1, &R::SLine2, &R::Sline, &R::Solution, &R::Unit1, &R::Unit2,
                            &R::StoryKind, &R::ObjectMask, &R::DataType);
}

// Has a second solution and a kind for the first step, but a single unit, which stands after the
// kinds.
Result<std::vector<StoryRecord>> LoadTwoStepTemplates(const QString& path) {
  using R = StoryRecord;
  return ReadGoodRecords<R>(path, &R::Content, &R::SLine1, &R::SLine2, &R::Sline, &R::Solution, &R::Solution2,
                            &R::StoryKind, &R::FirstStepKind, &R::Unit1, &R::DataType);
}

// Unlike the other story tables, this one has Sline before SLine1 and SLine2.
Result<std::vector<StoryRecord>> LoadUnitReductionTemplates(const QString& path) {
  using R = StoryRecord;
  return ReadGoodRecords<R>(path, &R::Content, &R::Sline, &R::SLine1, &R::SLine2, &R::Solution, &R::Solution2,
                            &R::Unit1, &R::Unit2, &R::StoryKind, &R::DataType);
}

Result<std::vector<PercentRecord>> LoadPercentTemplates(const QString& path) {
  using R = PercentRecord;
  return ReadGoodRecords<R>(path, &R::Content, &R::Solution, &R::Unit, &R::LeastA, &R::MostA, &R::LeastP, &R::MostP,
                            &R::QuestionType);
}

Result<std::vector<TwoNumberRecord>> LoadSumDifferenceTemplates(const QString& path) {
  return ReadTwoNumberTemplates<TwoNumberRecord>(path);
}

// One column more than the sum and difference table: Ftype, the ninth and last.
Result<std::vector<TwoNumberRatioRecord>> LoadRatioTemplates(const QString& path) {
  return ReadTwoNumberTemplates<TwoNumberRatioRecord>(path, &TwoNumberRatioRecord::Ftype);
}

// The two selectors that Search7 compares stand first in this table, ahead of the text.
Result<std::vector<MotionRecord>> LoadMotionTemplates(const QString& path) {
  using R = MotionRecord;
  return ReadGoodRecords<R>(path, &R::QuestionType, &R::SubType, &R::Content, &R::Sline, &R::LengthUnitLevel,
                            &R::TimeUnitLevel, &R::LeastDistance, &R::MostDistance, &R::LeastSpeed, &R::MostSpeed);
}

Result<std::vector<FigureRangeRecord>> LoadFigureRanges(const QString& path) {
  using R = FigureRangeRecord;
  return ReadGoodRecords<R>(path, &R::FigureKind, &R::QuestionKind, &R::QuestionTemplate, &R::AnswerLabel,
                            &R::UnitNumber, &R::MinSize, &R::MaxSize);
}

// A negative price level matches nothing; it does not mean any.
std::vector<ThingRecord> Search(std::vector<ThingRecord> items, Whole price_level, Whole category) {
  return Keep(std::move(items), [&](const ThingRecord& item) {
    return price_level >= 0 && item.PriceLevel == price_level && (category < 1 || item.Category == category);
  });
}

// A negative type finds nothing, even kAny; only the data type limit can be lifted that way.
std::vector<StoryRecord> Search1(std::vector<StoryRecord> templates, Whole type, Whole largest_data_type) {
  return Keep(std::move(templates), [&](const StoryRecord& story) {
    return type >= 0 && story.StoryKind == type && (largest_data_type == kAny || story.DataType <= largest_data_type);
  });
}

Result<std::vector<StoryRecord>> Search2(std::vector<StoryRecord> templates, Whole type, Whole largest_data_type) {
  std::vector<StoryRecord> found = Search1(std::move(templates), type, largest_data_type);
  // An empty result passes as a success only when both arguments are negative. A negative type
  // with a limit of 0 or more always fails, since Search1 then finds nothing.
  if (found.empty() && (type >= 0 || largest_data_type >= 0)) {
    return Failure{"Dữ liệu đã bị lỗi, bạn có thể cho đĩa vào cài đặt lại để sửa chữa lỗi này!"};
  }
  return found;
}

// The limit always applies here: passing kAny for it would keep only data types of -1 or less.
std::vector<StoryRecord> Search3(std::vector<StoryRecord> templates, Whole type, Whole largest_data_type) {
  return Keep(std::move(templates), [&](const StoryRecord& story) {
    return story.DataType <= largest_data_type && (type < 0 || story.StoryKind == type);
  });
}

// Mask "0100" keeps stories marked "0100" or "1111", while "0000" keeps only its own. The data
// type is not limited, so a caller that cares must filter it afterwards, as PictureStories does.
std::vector<StoryRecord> SearchTQhs(std::vector<StoryRecord> templates, Whole type, const QString& mask) {
  return Keep(Search1(std::move(templates), type, kAny), [&](const StoryRecord& story) {
    return mask.isEmpty() || story.ObjectMask == mask || (mask != "0000" && story.ObjectMask == "1111");
  });
}

std::vector<PercentRecord> Search4(std::vector<PercentRecord> templates, Whole type) {
  return Keep(std::move(templates),
              [&](const PercentRecord& story) { return type >= 0 && story.QuestionType == type; });
}

// A type below 1 finds nothing. For the sub-type -1 is any, but a lower value finds nothing.
std::vector<MotionRecord> Search7(std::vector<MotionRecord> templates, Whole type, Whole sub_type) {
  return Keep(std::move(templates), [&](const MotionRecord& story) {
    return type >= 1 && story.QuestionType == type &&
           (sub_type == kAny || (sub_type >= 0 && story.SubType == sub_type));
  });
}

}  // namespace DataSource

Result<CheckedTable<ChartRecord>> LoadChartRecords(const QString& path) {
  using R = ChartRecord;
  return ReadTable<R>(path, BadRecords::Report, &R::ChartType, &R::ItemCount, &R::Text1, &R::Text2, &R::Text3,
                      &R::Text4, &R::Text5, &R::Text6, &R::MinValue, &R::MaxValue);
}

Result<CheckedTable<MapPlaceRecord>> LoadMapScaleRecords(const QString& path) {
  using R = MapPlaceRecord;
  return ReadTable<R>(path, BadRecords::Report, &R::MapKind, &R::Place1, &R::Place2, &R::Distance, &R::Note);
}

// A positive type that no record has is not a failure: it gives an empty list, which the caller
// must be ready for.
Result<std::vector<ChartRecord>> FilterChartRecords(std::vector<ChartRecord> records, Whole chart_type) {
  if (chart_type <= 0) return Failure{"Lỗi bản ghi"};
  return Keep(std::move(records), [&](const ChartRecord& record) { return record.ChartType == chart_type; });
}

}  // namespace quorvia
