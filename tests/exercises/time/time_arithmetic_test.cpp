#include "core/numbers/two_unit_columns.h"
#include "core/time/time_units.h"
#include "exercises/time/time_templates.h"
#include "services/answers/boxes/box_answer.h"
#include "services/long_division/two_unit_division_boxes.h"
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

// The words of the units, and the solutions under a wrong row, read as large as the sum above the columns.
TEST_F(TimeArithmetic, ColumnsWriteTheirUnitsAsLargeAsTheirNumbers) {
  const auto on_stage = [](const Label& label) {
    return label.Style().Points * label.Occupies()->Shrink * std::sqrt(std::abs(label.sceneTransform().determinant()));
  };
  const std::vector<std::pair<const char*, Problem>> posed{{"frmClockAdd", Sum(Operation::Add, {30, 25}, {17, 45})},
                                                           {"frmClockMulti", Scaled({9999, 0}, 9, 6)}};
  for (const auto& [window_id, problem] : posed) {
    Visit(window_id, "", [&](ExerciseWindow& window, Pupil& pupil) {
      window.Pose(problem);
      EXPECT_FALSE(Check(pupil, "1111111111111"));
      const Label* statement = nullptr;
      std::vector<const Label*> labels;
      for (QGraphicsItem* item : window.scene()->items()) {
        const auto* label = dynamic_cast<const Label*>(item);
        if (!label || !label->isVisible()) continue;
        const bool states_sum = label->Text().contains(u'+') || label->Text().contains(u'×');
        if (states_sum && label->Text().size() > 1) statement = label;
        labels.push_back(label);
      }
      ASSERT_TRUE(statement) << window_id;
      int unit_words = 0;
      for (const Label* label : labels) {
        if (!statement->parentItem()->isAncestorOf(label)) continue;
        unit_words += label->Text() == TimeUnitName(problem.UnitIndex);
        EXPECT_GE(on_stage(*label), on_stage(*statement) * 0.999) << window_id << " " << label->Text().toStdString();
      }
      EXPECT_GE(unit_words, 2) << window_id;
    });
  }
}

// Every story reads at its full size, or at most a step below it, with numbers of the drawn sizes: a long one on a
// wider plate, with the working beside it, whose unit words are as large as its numbers.
TEST_F(TimeArithmetic, EveryWordProblemsSentenceReadsAtItsFullSize) {
  Visit("frmTQTimeOperation", "", [&](ExerciseWindow& window, Pupil&) {
    for (const Whole unit : {1, 2}) {
      for (const Whole story : {1, 2, 3}) {
        for (const Problem& posed :
             {Sum(Operation::Add, {99, 59}, {99, 59}, unit), Sum(Operation::Subtract, {99, 59}, {98, 59}, unit),
              Scaled({99, 59}, 12, unit), Divided({32, 30}, 15, unit)}) {
          window.Pose(Story(posed, story));
          const Item& sentence = *window.Find("lblCH");
          EXPECT_GE(sentence.Occupies()->Shrink, 0.94) << unit << ' ' << story << ' ' << posed.OperationCode;
          EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << unit << ' ' << story;
        }
      }
    }
  });
}

// A wrong answer of a word problem shows the answer's solution, and the column result's only when a column box is
// wrong, each written as the answer is said: "20 phút", not "0 giờ 20 phút".
TEST_F(TimeArithmetic, AWordProblemShowsTheSolutionOfTheWrongLineOnly) {
  Visit("frmTQTimeOperation", "", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Story(Sum(Operation::Subtract, {3, 10}, {2, 50}), 1));
    EXPECT_FALSE(Check(pupil, "00221"));
    EXPECT_EQ(Texts(window).count("20 phút"), 1);
    window.Pose(Story(Sum(Operation::Subtract, {3, 10}, {2, 50}), 1));
    EXPECT_FALSE(Check(pupil, "10220"));
    EXPECT_EQ(Texts(window).count("20 phút"), 1);
    EXPECT_EQ(Texts(window).filter(QRegularExpression("(^|\\D)0 giờ")), QStringList());
    // 16 giờ 56 phút − 9 giờ 56 phút: the columns give 7 and 0, and both solutions read "7 giờ".
    window.Pose(Story(Sum(Operation::Subtract, {16, 56}, {9, 56}), 1));
    EXPECT_FALSE(Check(pupil, "1|1|1"));
    EXPECT_EQ(Texts(window).count("7 giờ"), 2);
    EXPECT_EQ(Texts(window).filter(QRegularExpression("(^|\\D)0 phút")), QStringList());
  });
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

// A number of the result is mended as any number is: Home leads to its start, where the next digit goes, also in the
// last box, which keeps the highlight when it is full.
TEST_F(TimeArithmetic, HomeLeadsToTheStartOfANumberOfTheResult) {
  context_.Settings.ShowReward = false;
  const std::pair<const char*, Problem> posed[] = {
      {"frmClockDiv", Divided({75, 0}, 3)},
      {"frmClockDiv2", Divided({2, 15}, 3)},
      {"frmTinhtoanDLdoc",  // 96 m : 3
       {.OperationCode = static_cast<Whole>(Operation::Divide),
        .QuestionType = 3,
        .ProblemKind = 1,
        .UnitIndex = 2,
        .Quantity1Big = 96}},
  };
  for (const auto& [id, problem] : posed) {
    Visit(id, "", [&](ExerciseWindow& window, Pupil& pupil) {
      window.Pose(problem);
      const auto& boxes = dynamic_cast<const TwoUnitDivisionBoxes&>(*window.CurrentAnswer());
      for (int i = 0; i < boxes.Count(); ++i) pupil.Click(Command::Hint);
      const QString written = Boxes(window);
      const QStringList entries = written.split(u'|');
      pupil.Click(Command::Redo);
      QString keys;
      int mended = 0;
      for (int i = 0; i < boxes.Count(); ++i) {
        const QString& entry = entries[i];
        if (boxes.PlaceOf(i).In != TwoUnitDivisionBoxes::Part::Result || entry.size() < 2) {
          keys += entry;
        } else if (i + 1 < boxes.Count()) {
          keys += entry.mid(1) + "{Home}" + entry.front();
          ++mended;
        } else {
          // Typed with a wrong first digit, which is then put right.
          keys += QChar(u'0' + (entry.front().digitValue() + 1) % 10) + entry.mid(1) + "{Home}{Delete}" + entry.front();
          ++mended;
        }
        keys += u'|';
      }
      PressKeys(pupil, keys);
      EXPECT_GT(mended, 0) << id;
      EXPECT_EQ(Boxes(window), written) << keys.toStdString();
      EXPECT_TRUE(Check(pupil)) << keys.toStdString();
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

using Part = TwoUnitDivisionBoxes::Part;
constexpr Part kBigQuotient = Part::BigQuotient;
constexpr Part kBigWorking = Part::BigWorking;
constexpr Part kSmallQuotient = Part::SmallQuotient;
constexpr Part kSmallWorking = Part::SmallWorking;
constexpr Part kResult = Part::Result;

struct BoxOf {
  Part In;
  int Index;
};

struct ArrowCase {
  Qt::Key Key;
  BoxOf From;
  BoxOf To;
};

struct ArrowsOfDivision {
  const char* Window;
  Problem Posed;
  std::vector<ArrowCase> Cases;
};

// Boxes are named by their part and their index in it, in the order of writing. In the working a line is a step of
// the division, and the changed remainder and its sum come after the small division's lines.
TEST_F(TimeArithmetic, ArrowsInADivisionFollowTheirTable) {
  constexpr Qt::Key L = Qt::Key_Left, R = Qt::Key_Right, U = Qt::Key_Up, D = Qt::Key_Down;
  const ArrowsOfDivision divisions[] = {
      // 8 giờ 36 phút : 4, each part in one step: 2 remainder 0, then 9 remainder 0.
      {"frmClockDiv",
       Divided({8, 36}, 4),
       {{R, {kBigQuotient, 0}, {kSmallQuotient, 0}},
        {L, {kBigQuotient, 0}, {kSmallWorking, 0}},
        {D, {kBigQuotient, 0}, {kBigQuotient, 0}},
        {L, {kSmallQuotient, 0}, {kBigQuotient, 0}},
        {R, {kSmallQuotient, 0}, {kSmallQuotient, 0}},
        {R, {kBigWorking, 0}, {kSmallWorking, 0}},
        {U, {kBigWorking, 0}, {kBigWorking, 0}},
        {R, {kSmallWorking, 0}, {kBigQuotient, 0}},
        {L, {kSmallWorking, 0}, {kBigWorking, 0}},
        {D, {kSmallWorking, 0}, {kResult, 0}},
        {R, {kResult, 0}, {kResult, 1}},
        {L, {kResult, 1}, {kResult, 0}},
        {U, {kResult, 1}, {kSmallWorking, 0}}}},
      // 75 : 3 with working "1" "5" / "0" and no small part.
      {"frmClockDiv",
       Divided({75, 0}, 3),
       {{L, {kBigQuotient, 0}, {kBigWorking, 1}},
        {R, {kBigQuotient, 1}, {kBigQuotient, 1}},
        {L, {kBigQuotient, 1}, {kBigQuotient, 0}},
        {R, {kBigWorking, 0}, {kBigWorking, 1}},
        {R, {kBigWorking, 1}, {kBigWorking, 2}},
        {R, {kBigWorking, 2}, {kBigQuotient, 0}},
        {L, {kBigWorking, 2}, {kBigWorking, 1}},
        {L, {kBigWorking, 1}, {kBigWorking, 0}},
        {L, {kBigWorking, 0}, {kBigWorking, 0}},
        {U, {kBigWorking, 2}, {kBigWorking, 1}},
        {D, {kBigWorking, 1}, {kBigWorking, 2}},
        {D, {kBigWorking, 0}, {kBigWorking, 0}},
        {U, {kResult, 0}, {kBigWorking, 2}}}},
      // 2 giờ 15 phút : 3: 0 remainder 2; 120 and the sum 135 (typed 5, 3, 1); 45 with "1" "5" / "0".
      {"frmClockDiv2",
       Divided({2, 15}, 3),
       {{L, {kBigQuotient, 0}, {kSmallWorking, 2}},  {R, {kBigQuotient, 0}, {kSmallQuotient, 0}},
        {R, {kBigWorking, 0}, {kSmallWorking, 0}},   {L, {kSmallWorking, 0}, {kBigWorking, 0}},
        {L, {kSmallWorking, 1}, {kSmallWorking, 0}}, {R, {kSmallWorking, 1}, {kSmallWorking, 2}},
        {R, {kSmallWorking, 2}, {kBigQuotient, 0}},  {R, {kSmallWorking, 3}, {kBigQuotient, 0}},
        {R, {kSmallWorking, 4}, {kSmallWorking, 3}}, {L, {kSmallWorking, 5}, {kSmallWorking, 2}},
        {R, {kSmallWorking, 7}, {kSmallWorking, 8}}, {L, {kSmallWorking, 6}, {kSmallWorking, 6}},
        {D, {kSmallWorking, 0}, {kSmallWorking, 5}}, {D, {kSmallWorking, 3}, {kSmallWorking, 7}},
        {D, {kSmallWorking, 5}, {kResult, 0}},       {D, {kSmallWorking, 8}, {kResult, 0}},
        {U, {kSmallWorking, 7}, {kSmallWorking, 3}}, {U, {kSmallWorking, 0}, {kSmallWorking, 0}},
        {L, {kSmallQuotient, 0}, {kBigQuotient, 0}}, {U, {kResult, 1}, {kSmallWorking, 8}}}},
      // 7 giờ 30 phút : 2 in a word problem: 3 remainder 1; 60 and the sum 90; 45 with "1" "0" / "0".
      {"frmTQTimeOperation",
       Story(Divided({7, 30}, 2), 1),
       {{L, {kBigQuotient, 0}, {kSmallWorking, 1}},
        {R, {kSmallWorking, 1}, {kBigQuotient, 0}},
        {R, {kSmallWorking, 2}, {kBigQuotient, 0}},
        {L, {kSmallWorking, 0}, {kBigWorking, 0}},
        {D, {kSmallWorking, 6}, {kResult, 0}},
        {U, {kResult, 0}, {kResult, 0}},
        {R, {kResult, 0}, {kResult, 1}}}},
      // 7 giờ : 2 in a word problem: the changed 60 and no sum; 30 with "0" "0" / "0".
      {"frmTQTimeOperation",
       Story(Divided({7, 0}, 2), 2),
       {{L, {kBigQuotient, 0}, {kSmallWorking, 4}}, {R, {kSmallWorking, 4}, {kBigQuotient, 0}}}},
      // 8 giờ 24 phút : 4 in a word problem, divided evenly.
      {"frmTQTimeOperation",
       Story(Divided({8, 24}, 4), 2),
       {{L, {kBigQuotient, 0}, {kSmallWorking, 0}},
        {L, {kSmallWorking, 0}, {kBigWorking, 0}},
        {D, {kSmallWorking, 0}, {kResult, 0}}}},
  };
  for (const ArrowsOfDivision& division : divisions) {
    Visit(division.Window, "", [&](ExerciseWindow& window, Pupil& pupil) {
      window.Pose(division.Posed);
      const auto& boxes = dynamic_cast<const TwoUnitDivisionBoxes&>(*window.CurrentAnswer());
      for (const auto& [key, from, to] : division.Cases) {
        const int start = boxes.BoxAt(from.In, from.Index);
        ASSERT_GE(start, 0) << division.Window << ' ' << from.Index;
        pupil.Click(boxes.Box(start));
        pupil.Press(key);
        EXPECT_EQ(CurrentBox(window), boxes.BoxAt(to.In, to.Index))
            << division.Window << ": " << static_cast<int>(from.In) << ' ' << from.Index << " key " << key;
      }
    });
  }
}

// In columns Left and Right go to the neighbouring box of the order of writing, and Up and Down nowhere.
TEST_F(TimeArithmetic, ArrowsInColumnsGoAlongTheBoxes) {
  const std::tuple<Problem, int, Qt::Key, int> cases[] = {
      {Sum(Operation::Add, {30, 25}, {17, 45}), 0, Qt::Key_Right, 1},
      {Sum(Operation::Add, {30, 25}, {17, 45}), 1, Qt::Key_Right, 2},
      {Sum(Operation::Add, {30, 25}, {17, 45}), 3, Qt::Key_Right, 3},
      {Sum(Operation::Add, {30, 25}, {17, 45}), 2, Qt::Key_Left, 1},
      {Sum(Operation::Add, {30, 25}, {17, 45}), 0, Qt::Key_Down, 0},
      {Sum(Operation::Add, {30, 25}, {17, 45}), 2, Qt::Key_Up, 2},
      {Sum(Operation::Add, {2, 50}, {3, 10}), 1, Qt::Key_Right, 2},  // the carried result has no minutes
  };
  Visit("frmClockAdd", "", [&](ExerciseWindow& window, Pupil& pupil) {
    for (const auto& [problem, from, key, to] : cases) {
      window.Pose(problem);
      pupil.Click(dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer()).Box(from));
      pupil.Press(key);
      EXPECT_EQ(CurrentBox(window), to) << from << " key " << key;
    }
  });
}

// A check with nothing entered is not counted; a division then takes the caret back to the quotient box of the big
// units that was current last.
TEST_F(TimeArithmetic, ACheckWithNothingEnteredOnlyReturnsToTheQuotient) {
  Visit("frmClockDiv", "", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Divided({75, 0}, 3));
    const auto& boxes = dynamic_cast<const TwoUnitDivisionBoxes&>(*window.CurrentAnswer());
    pupil.Click(boxes.Box(boxes.BoxAt(kBigQuotient, 1)));
    pupil.Click(boxes.Box(boxes.BoxAt(kResult, 0)));
    EXPECT_EQ(Verdict(pupil), std::nullopt);
    EXPECT_EQ(CurrentBox(window), boxes.BoxAt(kBigQuotient, 1));
  });
  const std::pair<const char*, Problem> posed[] = {{"frmTQTimeOperation", Story(Divided({7, 30}, 2), 1)},
                                                   {"frmClockMulti", Scaled({2, 25}, 3)}};
  for (const auto& [id, problem] : posed) {
    Visit(id, "", [&](ExerciseWindow& window, Pupil& pupil) {
      window.Pose(problem);
      pupil.Click(dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer()).Box(2));
      EXPECT_EQ(Verdict(pupil), std::nullopt) << id;
      EXPECT_EQ(CurrentBox(window), 2) << id;
    });
  }
}

// A key typed or pressed on the keypad on the full first number of the result is not lost: it goes on into the
// second number. Clicked again, the full first number shows its text as the one that the next key replaces, and that
// key changes it alone.
TEST_F(TimeArithmetic, AFullFirstResultPassesKeysOn) {
  Visit("frmClockDiv", "", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Divided({80, 36}, 4));
    const auto& boxes = dynamic_cast<const TwoUnitDivisionBoxes&>(*window.CurrentAnswer());
    const int first = boxes.BoxAt(kResult, 0);
    pupil.Click(boxes.Box(first));
    pupil.ClickKeypad("2");
    pupil.ClickKeypad("0");
    pupil.ClickKeypad("9");
    EXPECT_EQ(Boxes(window).section(u'|', first), "20|9");
    pupil.Click(boxes.Box(first));
    pupil.Type("5");
    EXPECT_EQ(Boxes(window).section(u'|', first), "5|9");
    pupil.Type("0");
    EXPECT_EQ(Boxes(window).section(u'|', first), "50|9");
    // Shift+Tab back to the first number leaves its caret at the end, where Backspace takes a digit back.
    pupil.Click(boxes.Box(first + 1));
    pupil.Press(Qt::Key_Backtab);
    pupil.Press(Qt::Key_Backspace);
    EXPECT_EQ(Boxes(window).section(u'|', first), "5|9");
  });
}

}  // namespace
}  // namespace quorvia
