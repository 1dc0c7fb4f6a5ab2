#pragma once

#include <QStringList>

#include <vector>

#include "core/result.h"
#include "core/tables/records.h"

// Reads the data tables and searches them. Records keep the order of their file.
namespace quorvia {

// Each takes the real path of a file in TCVN3, and fails when that cannot be read. A record with the wrong number of
// fields, or with a number field that holds no number, is bad; these readers skip it.
namespace DataSource {

Result<std::vector<ThingRecord>> LoadItems(const QString& path);
// The goods of the shopping problems: the fields of an item and then the least and most price.
Result<std::vector<ThingRecord>> LoadGoods(const QString& path);
Result<std::vector<StoryRecord>> LoadOneStepTemplates(const QString& path);
Result<std::vector<StoryRecord>> LoadTwoStepTemplates(const QString& path);
Result<std::vector<StoryRecord>> LoadUnitReductionTemplates(const QString& path);
Result<std::vector<PercentRecord>> LoadPercentTemplates(const QString& path);
Result<std::vector<TwoNumberRecord>> LoadSumDifferenceTemplates(const QString& path);
Result<std::vector<TwoNumberRatioRecord>> LoadRatioTemplates(const QString& path);
Result<std::vector<MotionRecord>> LoadMotionTemplates(const QString& path);
Result<std::vector<FigureRangeRecord>> LoadFigureRanges(const QString& path);

constexpr Whole kAny = -1;

// The items of a price level; a category below 1 is any.
std::vector<ThingRecord> Search(std::vector<ThingRecord> items, Whole price_level, Whole category);
// The templates of a type whose data type is at most `largest_data_type`, which may be kAny.
std::vector<StoryRecord> Search1(std::vector<StoryRecord> templates, Whole type, Whole largest_data_type);
// The same where an intact table is sure to have one: finding none is a failure that ends the program.
Result<std::vector<StoryRecord>> Search2(std::vector<StoryRecord> templates, Whole type, Whole largest_data_type);
// As Search1, but here it is the type that may be kAny.
std::vector<StoryRecord> Search3(std::vector<StoryRecord> templates, Whole type, Whole largest_data_type);
// The templates of a type with the given mask; an empty one is any. "1111" suits every mask but "0000".
std::vector<StoryRecord> SearchTQhs(std::vector<StoryRecord> templates, Whole type, const QString& mask);
std::vector<PercentRecord> Search4(std::vector<PercentRecord> templates, Whole type);
// The templates of a type and a sub-type, which may be kAny.
std::vector<MotionRecord> Search7(std::vector<MotionRecord> templates, Whole type, Whole sub_type);

}  // namespace DataSource

// A table in which an empty record stands for each bad one.
template <typename Record>
struct CheckedTable {
  std::vector<Record> Records;
  QStringList Complaints;  // to be shown, one for each bad record
};

Result<CheckedTable<ChartRecord>> LoadChartRecords(const QString& path);
Result<CheckedTable<MapPlaceRecord>> LoadMapScaleRecords(const QString& path);

// The records of a chart type; fails for a type below 1.
Result<std::vector<ChartRecord>> FilterChartRecords(std::vector<ChartRecord> records, Whole chart_type);

}  // namespace quorvia
