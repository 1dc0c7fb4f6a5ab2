/*
 * Checks that record texts are split, loaded and searched by the rules that the tables rely on.
 * The loading tests write a small table in the TCVN3 encoding to a temporary folder, load it back
 * and compare the records field by field. The searches need no file and run on records built in
 * place. Since the tables share one file name, a later call of File replaces what an earlier one
 * wrote.
 */
#include "core/tables/data_source.h"

#include <QTemporaryDir>

#include "core/files/file_io.h"
#include "core/files/tcvn3.h"
#include "core/tables/record_text.h"
#include "support/testing.h"

namespace quorvia {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class DataTable : public testing::Test {
 protected:
  // The text is encoded here, so a match on "quả bóng" also proves that the loader decodes it. The
  // write is checked with EXPECT because an ASSERT cannot stand in a function that returns a
  // value.
  QString File(const QString& text) {
    const QString path = folder_.filePath("table.gif");
    EXPECT_TRUE(WriteWholeFile(path, ToTcvn3(text)));
    return path;
  }

  QTemporaryDir folder_;
};

TEST(RecordText, EndsAtACommaUnlessQuoted) {
  // The blank line and the empty quotes give no element, a quoted comma does not split, and a
  // quote left open runs to the end.
  EXPECT_THAT(SplitRecordTexts("a|b, c\r\n  \"d, e\" \r\n\r\n\"\",f\n\"g"), ElementsAre("a|b", "c", "d, e", "f", "g"));
  EXPECT_EQ(TrimTabs(" \t a\tbc "), " abc");
}

TEST_F(DataTable, SkipsBadRecordsAndFailsWithoutAFile) {
  // The bad records fail on a fifth field, a word, a number too large for a whole one, and nan.
  // 2.5 loads as 2, which truncation and rounding to even would both give.
  const auto items =
      DataSource::LoadItems(File("\tquả bóng | bong.gif|2.5|1\r\na|b|1|1|1\r\na|b|x|1\r\na|b|1e30|1\r\na|b|nan|1"));
  EXPECT_THAT(*items, ElementsAre(FieldsAre("quả bóng", "bong.gif", 2, 1, 0, 0)));
  EXPECT_FALSE(DataSource::LoadItems(folder_.filePath("missing.gif")));
}

TEST_F(DataTable, EachKindHasItsOwnOrderOfFields) {
  // Each value is its own position, so the expected fields show where a loader puts them: unit
  // reduction moves field 2 to fourth place.
  const QString ten = File("1|2|3|4|5|6|7|8|9|10\r\n");
  EXPECT_THAT(DataSource::LoadOneStepTemplates(ten)->at(0),
              FieldsAre("1", "2", "3", "4", "5", "", "6", "7", 8, 0, "9", 10));
  EXPECT_THAT(DataSource::LoadTwoStepTemplates(ten)->at(0),
              FieldsAre("1", "2", "3", "4", "5", "6", "9", "", 7, 8, "", 10));
  EXPECT_THAT(DataSource::LoadUnitReductionTemplates(ten)->at(0),
              FieldsAre("1", "3", "4", "2", "5", "6", "7", "8", 9, 0, "", 10));
  EXPECT_THAT(DataSource::LoadMotionTemplates(ten)->at(0), FieldsAre(1, 2, "3", "4", 5, 6, 7, 8, 9, 10));

  // Overwrites the table behind ten, so its loads must come first. The number of fields picks the
  // record: eight for percent and sum-difference, nine for ratio.
  const QString mixed = File("1|2|3|4|5|6|7.5|8\r\n1|2|3|4|5|6|7|8|9\r\n");
  EXPECT_THAT(*DataSource::LoadPercentTemplates(mixed), ElementsAre(FieldsAre("1", "2", "3", 4, 5, 6, 7.5, 8)));
  EXPECT_THAT(*DataSource::LoadSumDifferenceTemplates(mixed), ElementsAre(FieldsAre("1", "2", "3", "4", 5, 6, 7.5, 8)));
  EXPECT_EQ(DataSource::LoadRatioTemplates(mixed)->at(0).Ftype, 9);
}

TEST_F(DataTable, ChartsAndMapsReportBadRecords) {
  // The third record lacks its tenth field. It draws the one complaint but keeps its place in the
  // list, with an ItemCount of 0.
  const auto charts = LoadChartRecords(File("1|3|a|b|c|d|e|f|5|50\r\n2|4|a|b|c|d|e|f|5|50\r\n1|3|a|b|c|d|e|f|5\r\n"));
  EXPECT_THAT(charts->Complaints, ElementsAre("bản ghi lỗi"));
  EXPECT_EQ(charts->Records.at(2).ItemCount, 0);
  EXPECT_THAT(*FilterChartRecords(charts->Records, 2),
              ElementsAre(FieldsAre(2, 4, "a", "b", "c", "d", "e", "f", 5, 50)));
  EXPECT_EQ(FilterChartRecords(charts->Records, 0).Reason(), "Lỗi bản ghi");
  EXPECT_THAT(LoadMapScaleRecords(File("1|Huế|Vinh|367|\r\n"))->Records,
              ElementsAre(FieldsAre(1, "Huế", "Vinh", 367, "")));
}

TEST(DataSource, Searches) {
  using namespace DataSource;
  // A category of 0 matches both items of price level 2, while 3 matches one.
  const std::vector<ThingRecord> items{{.PriceLevel = 2, .Category = 1}, {.PriceLevel = 2, .Category = 3}, {}};
  EXPECT_EQ(Search(items, 2, 0).size(), 2);
  EXPECT_EQ(Search(items, 2, 3).size(), 1);

  const std::vector<StoryRecord> stories{{.Content = "a", .StoryKind = 1, .ObjectMask = "0100", .DataType = 1},
                                         {.Content = "b", .StoryKind = 1, .ObjectMask = "1111", .DataType = 2},
                                         {.Content = "c", .StoryKind = 1, .ObjectMask = "0000", .DataType = 3},
                                         {.Content = "d", .StoryKind = 2, .ObjectMask = "0100", .DataType = 1}};
  const auto names = [](const std::vector<StoryRecord>& found) {
    QString text;
    for (const StoryRecord& story : found) text += story.Content;
    return text;
  };
  EXPECT_EQ(names(Search1(stories, 1, 2)), "ab");
  EXPECT_EQ(names(Search3(stories, kAny, 1)), "ad");
  // One shared 1 is enough: "0100" finds "1111" too. "0000" is no wildcard and finds only the
  // story without a 1.
  EXPECT_EQ(names(SearchTQhs(stories, 1, "0100")), "ab");
  EXPECT_EQ(names(SearchTQhs(stories, 1, "0000")), "c");
  EXPECT_EQ(names(SearchTQhs(stories, 1, "")), "abc");
  EXPECT_FALSE(Search2(stories, 3, kAny));
  EXPECT_EQ(names(*Search2(stories, kAny, kAny)), "");

  const std::vector<MotionRecord> motions{{3, 0}, {3, 1}, {1, 1}};
  EXPECT_EQ(Search7(motions, 3, kAny).size(), 2);
  // Here 0 is a value to match, unlike the category in Search; only kAny leaves the field open.
  EXPECT_EQ(Search7(motions, 3, 0).size(), 1);
  EXPECT_EQ(Search4({{.QuestionType = 1}, {.QuestionType = 2}}, 2).size(), 1);
}

}  // namespace
}  // namespace quorvia
