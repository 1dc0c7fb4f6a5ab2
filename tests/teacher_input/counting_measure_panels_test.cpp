/*
 * Fills the input panels for counting money, volume, area, decimal measures and model lengths from
 * short texts, then compares the verdict and the stored problem. Entries in a text are parted by
 * semicolons, either as a control's name and value or as a bare value for a box. The verdict is
 * "accepted" or the message of refusal, and after an acceptance the tests read what the panel
 * wrote into problem_. That problem is shared by the submissions of a test, so its fields are read
 * before the next one.
 */
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

using testing::ElementsAre;

const InputRequest kMoneyCounting = InputPanel(TeacherPanel::MoneyCounting);
const InputRequest kVolume = InputPanel(TeacherPanel::VolumeInUnitCubes);
const InputRequest kArea = InputPanel(TeacherPanel::AreaInUnitSquares);
const InputRequest kDecimalMeasure = InputPanel(TeacherPanel::MeasureAsDecimal);
const InputRequest kLengthModel = InputPanel(TeacherPanel::LengthsByModel);

using CountingMeasurePanels = InputFixture;

// Coins of the first group alone are 200, 500 and 500; a choice that leaves nothing to draw is refused, whatever the
// last lists were.
TEST_F(CountingMeasurePanels, MoneyToCountComesFromTheTickedGroups) {
  EXPECT_EQ(Submit(kMoneyCounting, "optTypeLQTien=1"), "accepted");
  // List places count from 0 and the stored variant from 1, so choice 1 is expected as 2. The mode
  // is 1 with both ChkX and ChkG on, 2 without ChkX and 3 without ChkG; the last two fields hold
  // these ticks as 1 or 0.
  EXPECT_THAT(
      (std::array{problem_.ProblemVariant, problem_.ProblemMode, problem_.CalendarMonth, problem_.CalendarYear}),
      ElementsAre(2, 1, 1, 1));
  // The second 500 is required, since ElementsAre compares count and order as well as values.
  EXPECT_THAT(problem_.NumberList, ElementsAre(200, 500, 500));
  EXPECT_THAT(problem_.ItemList, ElementsAre(100, 200, 500));

  EXPECT_EQ(Submit(kMoneyCounting, "optTypeLQTien=0;ChkMoney(0)=0;ChkMoney(1)=1;ChkMoney(3)=1"), "accepted");
  EXPECT_EQ(problem_.ProblemVariant, 1);
  // Group 3 adds 100000 to 500000 to the item list below but nothing here, so only group 1 fills
  // this list.
  EXPECT_THAT(problem_.NumberList, ElementsAre(1000, 2000, 5000));
  EXPECT_THAT(problem_.ItemList, ElementsAre(1000, 2000, 5000, 100000, 200000, 500000));

  EXPECT_EQ(Submit(kMoneyCounting, "ChkX=0;ChkMoney(1)=1;ChkMoney(2)=1"), "accepted");
  EXPECT_THAT((std::array{problem_.ProblemMode, problem_.CalendarMonth, problem_.CalendarYear}), ElementsAre(2, 0, 1));
  // Group 0 is not named in the text yet gives 100, 200 and 500: it is ticked when the panel
  // opens, although the submission before cleared it.
  EXPECT_THAT(problem_.ItemList, ElementsAre(100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000));

  EXPECT_EQ(Submit(kMoneyCounting, "ChkG=0;ChkMoney(1)=1"), "accepted");
  EXPECT_THAT((std::array{problem_.ProblemMode, problem_.CalendarMonth, problem_.CalendarYear}), ElementsAre(3, 1, 0));
  EXPECT_THAT(problem_.NumberList, ElementsAre(200, 500, 1000, 2000, 5000));

  // In the last row group 2 is ticked before ChkG=0 hides it, so the tick is there and must still
  // be ignored.
  const char* const refused[] = {
      "ChkX=0;ChkG=0", "ChkMoney(0)=0",
      "ChkMoney(0)=0;ChkMoney(2)=1;ChkMoney(3)=1",  // no coins that large
      "ChkMoney(2)=1;ChkG=0;ChkMoney(0)=0",         // a hidden group counts for nothing
  };
  for (const char* values : refused) EXPECT_EQ(Submit(kMoneyCounting, values), "Bạn chưa nhập đủ dữ liệu!") << values;
}

TEST_F(CountingMeasurePanels, AVolumeOrAnAreaIsAWholeCountOfUnits) {
  // Both ends of the two ranges are tried with their neighbours outside. "05" and "07" would be in
  // range as numbers, so their refusal shows that the writing is checked too.
  const std::tuple<InputRequest, const char*, const char*> cases[] = {
      {kVolume, "15", "accepted"},
      {kVolume, "1", "accepted"},
      {kVolume, "0", "Thể tích phải từ 1 đến 15."},
      {kVolume, "16", "Thể tích phải từ 1 đến 15."},
      {kVolume, "05", "Thể tích không phải số tự nhiên"},
      {kVolume, "", "Bạn chưa nhập đủ dữ liệu."},
      {kArea, "5", "accepted"},
      {kArea, "20", "accepted"},
      {kArea, "4", "Diện tích phải từ 5 đến 20."},
      {kArea, "21", "Diện tích phải từ 5 đến 20."},
      {kArea, "07", "Diện tích không phải số tự nhiên"},
      {kArea, "", "Bạn chưa nhập đủ dữ liệu."},
  };
  for (const auto& [panel, values, verdict] : cases) EXPECT_EQ(Submit(panel, values), verdict) << values;
  EXPECT_EQ(Submit(kArea, "CboDienTich=1;12"), "accepted");
  EXPECT_THAT((std::array{problem_.QuestionType, problem_.NumberLimit}), ElementsAre(12, 1));
  // The two panels name their drawing button differently. Whatever it draws has to pass the same
  // check at OK as a typed number.
  for (const InputRequest& panel : {kVolume, kArea}) {
    const auto dialog = Open(panel);
    robot::FillInput(*dialog, {panel == kVolume ? "CmdSinhTuDong" : "CmdSinhTDienTich"});
    EXPECT_TRUE(robot::PressOk(*dialog));
  }
}

// The teacher names the kind and perhaps the larger unit; the window draws the numbers.
TEST_F(CountingMeasurePanels, ADecimalMeasureTakesAKindAndALargerUnit) {
  // The unit is drawn afresh, so one pass could land in the range by luck; twenty make a stray
  // unit likely to show.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Submit(kDecimalMeasure, "cboKieuDvi=2"), "accepted");
    EXPECT_EQ(problem_.ProblemKind, 3);
    EXPECT_GE(problem_.UnitIndex, 1);
    EXPECT_LE(problem_.UnitIndex, 3);
  }
  // With the box ticked the unit is no longer drawn: places 2 and 2 are stored as kind 3 and unit
  // 3, and places 3 and 5 below as 4 and 6.
  EXPECT_EQ(Submit(kDecimalMeasure, "cboKieuDvi=2;chkChonDviDo=1;cboDviCuthe=2"), "accepted");
  EXPECT_THAT((std::array{problem_.ProblemKind, problem_.UnitIndex}), ElementsAre(3, 3));
  EXPECT_EQ(Submit(kDecimalMeasure, "cboKieuDvi=3;chkChonDviDo=1;cboDviCuthe=5"), "accepted");
  EXPECT_THAT((std::array{problem_.ProblemKind, problem_.UnitIndex}), ElementsAre(4, 6));
}

// Row 1 sets the bottom segment, which the window keeps last.
TEST_F(CountingMeasurePanels, TheModelLengthsCountFromTheBottomSegment) {
  EXPECT_EQ(Submit(kLengthModel, "CboDaiDT(9)=0"), "accepted");
  EXPECT_THAT(std::vector(problem_.SmallValues.begin(), problem_.SmallValues.begin() + 6),
              ElementsAre(1, 1, 1, 1, 1, 1));
  EXPECT_EQ(Submit(kLengthModel, "CboDaiDT(9)=5;CboDaiDT(7)=7;CboDaiDT(4)=4"), "accepted");
  // A control's number less 4 is its place here, and a length is its list place plus 1. So control
  // 9 at place 5 gives the last value 6, control 7 at 7 gives 8 in the fourth, and control 4 at 4
  // gives 5 in the first; untouched rows stay 1.
  EXPECT_THAT(std::vector(problem_.SmallValues.begin(), problem_.SmallValues.begin() + 6),
              ElementsAre(5, 1, 1, 8, 1, 6));
}

}  // namespace
}  // namespace quorvia
