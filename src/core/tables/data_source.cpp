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

bool ReadField(const QString& text, double& field) {
  bool is_number = true;
  field = text.isEmpty() ? 0 : text.toDouble(&is_number);
  return is_number && std::abs(field) <= std::numeric_limits<std::int32_t>::max();
}

bool ReadField(const QString& text, Whole& field) {
  double number = 0;
  if (!ReadField(text, number)) return false;
  field = RoundToEven(number);
  return true;
}

// `members` are the record's fields in the order of the file.
template <typename Record, typename... Members>
std::optional<Record> ParseRecord(const QString& text, Members... members) {
  const QStringList fields = text.split(u'|');
  if (fields.size() != sizeof...(members)) return std::nullopt;
  Record record;
  auto field = fields.begin();
  if (!(ReadField(TrimTabs(*field++), record.*members) && ...)) return std::nullopt;
  return record;
}

enum class BadRecords { Skip, Report };

template <typename Record, typename... Members>
Result<CheckedTable<Record>> ReadTable(const QString& path, BadRecords bad_records, Members... members) {
  const Result<QByteArray> bytes = ReadWholeFile(path);
  if (!bytes) return Failure{bytes.Reason()};
  CheckedTable<Record> table;
  for (const QString& text : SplitRecordTexts(FromTcvn3(*bytes))) {
    const std::optional<Record> record = ParseRecord<Record>(text, members...);
    if (!record && bad_records == BadRecords::Skip) continue;
    if (!record) table.Complaints.append("bản ghi lỗi");
    table.Records.push_back(record.value_or(Record{}));
  }
  return table;
}

template <typename Record, typename... Members>
Result<std::vector<Record>> ReadGoodRecords(const QString& path, Members... members) {
  auto table = ReadTable<Record>(path, BadRecords::Skip, members...);
  if (!table) return Failure{table.Reason()};
  return std::move(table->Records);
}

template <typename Record, typename... Members>
Result<std::vector<Record>> ReadTwoNumberTemplates(const QString& path, Members... further_members) {
  using R = Find2Number;
  return ReadGoodRecords<Record>(path, &R::Content, &R::X_unit, &R::Y_unit, &R::Unit, &R::minA, &R::MaxA, &R::MinB,
                                 &R::MaxB, further_members...);
}

template <typename Record, typename Predicate>
std::vector<Record> Keep(std::vector<Record> records, Predicate matches) {
  std::erase_if(records, [&](const Record& record) { return !matches(record); });
  return records;
}

}  // namespace

namespace DataSource {

Result<std::vector<DataStructure>> LoadItems(const QString& path) {
  using R = DataStructure;
  return ReadGoodRecords<R>(path, &R::Name, &R::FileAnh, &R::Pricelevel, &R::Category);
}

Result<std::vector<DataStructure>> LoadGoods(const QString& path) {
  using R = DataStructure;
  return ReadGoodRecords<R>(path, &R::Name, &R::FileAnh, &R::Pricelevel, &R::Category, &R::LeastPrice, &R::MostPrice);
}

Result<std::vector<Datastructure1>> LoadOneStepTemplates(const QString& path) {
  using R = Datastructure1;
  return ReadGoodRecords<R>(path, &R::Content, &R::SLine1, &R::SLine2, &R::Sline, &R::Solution, &R::Unit1, &R::Unit2,
                            &R::vtype, &R::Cate, &R::datatype);
}

Result<std::vector<Datastructure1>> LoadTwoStepTemplates(const QString& path) {
  using R = Datastructure1;
  return ReadGoodRecords<R>(path, &R::Content, &R::SLine1, &R::SLine2, &R::Sline, &R::Solution, &R::Solution2,
                            &R::vtype, &R::vType2, &R::Unit1, &R::datatype);
}

Result<std::vector<Datastructure1>> LoadUnitReductionTemplates(const QString& path) {
  using R = Datastructure1;
  return ReadGoodRecords<R>(path, &R::Content, &R::Sline, &R::SLine1, &R::SLine2, &R::Solution, &R::Solution2,
                            &R::Unit1, &R::Unit2, &R::vtype, &R::datatype);
}

Result<std::vector<PercentRatio>> LoadPercentTemplates(const QString& path) {
  using R = PercentRatio;
  return ReadGoodRecords<R>(path, &R::Content, &R::Solution, &R::Unit, &R::minA, &R::MaxA, &R::MinP, &R::MaxP,
                            &R::TypeQ);
}

Result<std::vector<Find2Number>> LoadSumDifferenceTemplates(const QString& path) {
  return ReadTwoNumberTemplates<Find2Number>(path);
}

Result<std::vector<Find2NumberB>> LoadRatioTemplates(const QString& path) {
  return ReadTwoNumberTemplates<Find2NumberB>(path, &Find2NumberB::Ftype);
}

Result<std::vector<TQphysics>> LoadMotionTemplates(const QString& path) {
  using R = TQphysics;
  return ReadGoodRecords<R>(path, &R::TQType, &R::SubType, &R::Content, &R::Sline, &R::l_level, &R::t_level, &R::minS,
                            &R::MaxS, &R::Minv, &R::MaxV);
}

Result<std::vector<FigureRangeRecord>> LoadFigureRanges(const QString& path) {
  using R = FigureRangeRecord;
  return ReadGoodRecords<R>(path, &R::FigureKind, &R::QuestionKind, &R::QuestionTemplate, &R::AnswerLabel,
                            &R::UnitNumber, &R::MinSize, &R::MaxSize);
}

std::vector<DataStructure> Search(std::vector<DataStructure> items, Whole price_level, Whole category) {
  return Keep(std::move(items), [&](const DataStructure& item) {
    return price_level >= 0 && item.Pricelevel == price_level && (category < 1 || item.Category == category);
  });
}

std::vector<Datastructure1> Search1(std::vector<Datastructure1> templates, Whole type, Whole largest_data_type) {
  return Keep(std::move(templates), [&](const Datastructure1& story) {
    return type >= 0 && story.vtype == type && (largest_data_type == kAny || story.datatype <= largest_data_type);
  });
}

Result<std::vector<Datastructure1>> Search2(std::vector<Datastructure1> templates, Whole type,
                                            Whole largest_data_type) {
  std::vector<Datastructure1> found = Search1(std::move(templates), type, largest_data_type);
  if (found.empty() && (type >= 0 || largest_data_type >= 0)) {
    return Failure{"Dữ liệu đã bị lỗi, bạn có thể cho đĩa vào cài đặt lại để sửa chữa lỗi này!"};
  }
  return found;
}

std::vector<Datastructure1> Search3(std::vector<Datastructure1> templates, Whole type, Whole largest_data_type) {
  return Keep(std::move(templates), [&](const Datastructure1& story) {
    return story.datatype <= largest_data_type && (type < 0 || story.vtype == type);
  });
}

std::vector<Datastructure1> SearchTQhs(std::vector<Datastructure1> templates, Whole type, const QString& mask) {
  return Keep(Search1(std::move(templates), type, kAny), [&](const Datastructure1& story) {
    return mask.isEmpty() || story.Cate == mask || (mask != "0000" && story.Cate == "1111");
  });
}

std::vector<PercentRatio> Search4(std::vector<PercentRatio> templates, Whole type) {
  return Keep(std::move(templates), [&](const PercentRatio& story) { return type >= 0 && story.TypeQ == type; });
}

std::vector<TQphysics> Search7(std::vector<TQphysics> templates, Whole type, Whole sub_type) {
  return Keep(std::move(templates), [&](const TQphysics& story) {
    return type >= 1 && story.TQType == type && (sub_type == kAny || (sub_type >= 0 && story.SubType == sub_type));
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

Result<std::vector<ChartRecord>> FilterChartRecords(std::vector<ChartRecord> records, Whole chart_type) {
  if (chart_type <= 0) return Failure{"Lỗi bản ghi"};
  return Keep(std::move(records), [&](const ChartRecord& record) { return record.ChartType == chart_type; });
}

}  // namespace quorvia
