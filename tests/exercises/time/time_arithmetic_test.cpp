#include "core/numbers/two_unit_columns.h"
#include "core/time/time_units.h"
#include "exercises/time/time_templates.h"
#include "services/answers/boxes/box_answer.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

constexpr Whole kHours = 2;

Problem Sum(Operation sign, TwoUnitNumber first, TwoUnitNumber second, Whole unit = kHours) {
  return {.OperationCode = static_cast<Whole>(sign),
          .UnitIndex = unit,
          .Quantity1Big = first.Big,
          .Quantity1Small = first.Small,
          .Quantity2Big = second.Big,
          .Quantity2Small = second.Small};
}

Problem Scaled(TwoUnitNumber amount, Whole factor, Whole unit = kHours, Operation sign = Operation::Multiply) {
  return {.OperationCode = static_cast<Whole>(sign),
          .QuestionType = factor,
          .UnitIndex = unit,
          .Quantity1Big = amount.Big,
          .Quantity1Small = amount.Small};
}

Problem Divided(TwoUnitNumber amount, Whole divisor, Whole unit = kHours) {
  return Scaled(amount, divisor, unit, Operation::Divide);
}

Problem Story(Problem problem, Whole story) {
  problem.ProblemMode = story;
  return problem;
}

TEST(TwoUnitColumns, CarryBorrowAndLeaveOutZeroParts) {
  const TwoUnitColumns sum = AddInColumns({30, 25}, {17, 45}, 60);
  EXPECT_EQ(sum.ColumnResult, (TwoUnitNumber{47, 70}));
  EXPECT_EQ(sum.CarriedResult, (TwoUnitNumber{48, 10}));
  const TwoUnitColumns difference = SubtractInColumns({30, 25}, {17, 45}, 60);
  EXPECT_TRUE(difference.Borrows);
  EXPECT_EQ(difference.Top, (TwoUnitNumber{29, 85}));
  EXPECT_EQ(difference.ColumnResult, difference.CarriedResult);
  EXPECT_EQ(difference.CarriedResult, (TwoUnitNumber{12, 40}));
  EXPECT_FALSE(AddInColumns({2, 50}, {3, 10}, 60).ShowsSmallResult());
  EXPECT_FALSE(SubtractInColumns({5, 40}, {5, 10}, 60).ShowsBigResult());
  const TwoUnitColumns product = MultiplyInColumns({30, 25}, 8, 60);
  EXPECT_EQ(product.ColumnResult, (TwoUnitNumber{240, 200}));
  EXPECT_EQ(product.CarriedResult, (TwoUnitNumber{243, 20}));
  EXPECT_EQ(MultiplyInColumns({9999, 0}, 9, 12).ColumnResult.Big, 89991);
  EXPECT_EQ(AddInColumns({3, 7}, {4, 6}, 12).CarriedResult, (TwoUnitNumber{8, 1}));  // measures have other ratios
}

// Every story is filled in whole, and the longer time is the one that the question calls longer.
TEST(TimeStories, NameTheirNumbersWhereTheQuestionWantsThem) {
  for (const Whole unit : {1, 2}) {
    for (Whole operation = 0; operation <= 3; ++operation) {
      for (Whole story = 1; story <= 3; ++story) {
        Problem problem = Story(Sum(static_cast<Operation>(operation), {51, 52}, {53, 54}, unit), story);
        problem.QuestionType = 55;
        const QString sentence = TimeStorySentence(problem);
        EXPECT_FALSE(sentence.contains(u'<') || sentence.isEmpty()) << sentence.toStdString();
        EXPECT_EQ(sentence.contains("53"), operation <= 1) << sentence.toStdString();
        EXPECT_EQ(sentence.contains("55"), operation >= 2) << sentence.toStdString();
      }
    }
  }
  const QString cabinet = TimeStorySentence(Story(Sum(Operation::Subtract, {5, 10}, {3, 20}), 2));
  EXPECT_TRUE(cabinet.contains("cần 5 giờ 10 phút để hoàn thành một cái tủ")) << cabinet.toStdString();
  EXPECT_TRUE(TimeTemplate(2, 4, 0).isEmpty());
}

using TimeArithmetic = ExerciseFixture;

// Column results are typed from their units, so "74" writes 47; the carried result is typed as read.
TEST_F(TimeArithmetic, ColumnsTakeUnitsFirstAndEveryShownBoxDecides) {
  context_.Settings.ShowReward = false;
  ExpectVerdicts("frmClockAdd", {{Sum(Operation::Add, {30, 25}, {17, 45}),
                                  "7407"
                                  "4810"},
                                 {Sum(Operation::Add, {30, 25}, {17, 45}),
                                  "4770"
                                  "4810",
                                  false},
                                 {Sum(Operation::Subtract, {30, 25}, {17, 45}),
                                  "2104"
                                  "1240"},
                                 {Sum(Operation::Add, {2, 50}, {3, 10}),
                                  "506"
                                  "6"},
                                 {Sum(Operation::Subtract, {5, 40}, {5, 10}),
                                  "003"
                                  "30"}});
  ExpectVerdicts("frmClockMulti", {{Scaled({30, 25}, 8),
                                    "042002"
                                    "24320"},
                                   {Scaled({2, 25}, 3),
                                    "657"
                                    "715"},
                                   {Scaled({2, 25}, 3),
                                    "557"
                                    "715",
                                    false},
                                   {Scaled({2, 30}, 2),
                                    "406"
                                    "5"},
                                   {Scaled({9999, 0}, 9, 6),
                                    "199980"
                                    "89991"}});
  // In a word problem a wrong column box counts, as it does in the windows of the columns.
  ExpectVerdicts("frmTQTimeOperation", {{Story(Sum(Operation::Add, {3, 45}, {2, 30}), 2),
                                         "557"
                                         "615"},
                                        {Story(Scaled({2, 25}, 3), 1),
                                         "557"
                                         "715",
                                         false}});
}

// The keypad's erase key empties the current box, in the columns and in a division alike; the arrows move the caret
// within a number before they leave it.
TEST_F(TimeArithmetic, TheEraseKeyEmptiesTheCurrentBox) {
  const std::pair<const char*, Problem> posed[] = {{"frmClockAdd", Sum(Operation::Add, {30, 25}, {17, 45})},
                                                   {"frmClockDiv2", Divided({2, 15}, 3)}};
  for (const auto& [id, problem] : posed) {
    Visit(id, "", [&](ExerciseWindow& window, Pupil& pupil) {
      window.Pose(problem);
      pupil.Type("7");
      pupil.Click(dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer()).Box(0));
      const int current = CurrentBox(window);
      pupil.ClickKeypad("thua");
      EXPECT_EQ(CurrentBox(window), current) << id;
      EXPECT_EQ(Boxes(window).remove(u'|'), "") << id;
    });
  }
  Visit("frmClockAdd", "", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Sum(Operation::Add, {30, 25}, {17, 45}));
    pupil.Type("7");
    pupil.Press(Qt::Key_Right);
    pupil.Type("4");  // after the 7, where the caret now stands; the box is full and the caret goes on
    EXPECT_EQ(Boxes(window), "74|||");
    EXPECT_EQ(CurrentBox(window), 1);
  });
}

struct PosedDivision {
  const char* Window;
  Problem Posed;
  const char* Written;  // in the order of writing
};

// Each division is written in the order of the lessons: a quotient digit, the remainder from its units and the digit
// brought down; the big units' remainder changed from the left and the sum from its units; then the result.
TEST_F(TimeArithmetic, HintsWriteTheDivisionInTheOrderOfWriting) {
  context_.Settings.ShowReward = false;
  const PosedDivision cases[] = {
      {"frmClockDiv", Divided({8, 36}, 4), "2|0|9|0|2|9"},
      {"frmClockDiv", Divided({75, 0}, 3), "2|1|5|5|0|25"},
      {"frmClockDiv2", Divided({15, 0}, 7, 4), "2|1|7|1|0|2|1"},
      {"frmClockDiv2", Divided({2, 15}, 3), "0|2|1|2|0|5|3|1|4|1|5|5|0|0|45"},
      {"frmTQTimeOperation", Story(Divided({7, 30}, 2), 1), "3|1|6|0|0|9|4|1|0|5|0|3|45"},
      {"frmTQTimeOperation", Story(Divided({8, 24}, 4), 2), "2|0|6|0|2|6"},
      {"frmTQTimeOperation", Story(Divided({7, 0}, 2), 3), "3|1|6|0|3|0|0|0|0|3|30"},
      {"frmTQTimeOperation", Story(Divided({24, 0}, 144), 1), "0|4|2|1|4|4|0|1|0|0|0|0|0|0|0|0|0|10"},
  };
  for (const PosedDivision& c : cases) {
    Visit(c.Window, "", [&](ExerciseWindow& window, Pupil& pupil) {
      window.Pose(c.Posed);
      const auto& boxes = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
      for (int i = 0; i < boxes.Count(); ++i) pupil.Click(Command::Hint);
      EXPECT_EQ(Boxes(window), c.Written);
      EXPECT_TRUE(Check(pupil)) << c.Written;
      EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << c.Written;
    });
  }
}

// Hints alone complete every drawn division, and its result times the divisor is the dividend.
TEST_F(TimeArithmetic, DrawnDivisionsComeOutAtTheDividend) {
  context_.Settings.ShowReward = false;
  context_.ProblemLimitOn = false;
  const std::pair<const char*, const char*> windows[] = {
      {"frmClockDiv", ""}, {"frmClockDiv2", ""}, {"frmTQTimeOperation", "T5205d"}};
  for (const auto& [id, code] : windows) {
    Visit(id, code, [&](ExerciseWindow& window, Pupil& pupil) {
      for (int i = 0; i < 40; ++i, pupil.Click(Command::Next)) {
        const auto& boxes = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
        for (int hint = 0; hint < boxes.Count(); ++hint) pupil.Click(Command::Hint);
        const Problem& p = window.ShownProblem();
        const Whole ratio = TimeUnitRatio(p.UnitIndex - 1);
        const Whole dividend = p.Quantity1Big * ratio + p.Quantity1Small;
        const bool has_small = p.Quantity1Small > 0 || p.Quantity1Big % p.QuestionType != 0;
        const QStringList written = Boxes(window).split(u'|');
        const Whole quotient = has_small
                                   ? written[written.size() - 2].toLongLong() * ratio + written.back().toLongLong()
                                   : written.back().toLongLong() * ratio;
        EXPECT_EQ(quotient * p.QuestionType, dividend) << id << ' ' << dividend << " : " << p.QuestionType;
        EXPECT_TRUE(Check(pupil)) << id;
      }
    });
  }
}

}  // namespace
}  // namespace quorvia
