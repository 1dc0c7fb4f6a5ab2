/*
 * Checks tables with missing numbers on two levels. The plain tests draw sequences, calculations
 * and hidden places many times from a seeded random source and hold the results against
 * arithmetic. The window tests pose a fixed problem, type into its blanks and compare the boxes,
 * the texts and the verdict. Typing moves from blank to blank without a click, so the order of the
 * blanks matters as much as the digits.
 */
#include <map>
#include <set>

#include "exercises/numbers/tables/number_sequence.h"
#include "exercises/numbers/tables/operation_columns.h"
#include "exercises/numbers/tables/option_calculations.h"
#include "services/answers/boxes/answer_box.h"
#include "services/palette.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class MissingNumbers : public ExerciseFixture {
 protected:
  // Hides the fixture's Check that takes the typed answer, so a test that wants that one has to
  // name ExerciseFixture. The layout is examined after the click, with any feedback in place.
  bool Check(ExerciseWindow& window, robot::Pupil& pupil) {
    pupil.Click(Command::Check);
    EXPECT_THAT(robot::LayoutFaults(window), IsEmpty());
    return context_.LastCheckResult;
  }
};

TEST(NumberSequence, ReachesTheEndOfItsRangeAndNeverPassesIt) {
  // By range: the last number of ten cells in ones, twos and fives, then of twelve; 0 where there is no such table.
  const std::map<Whole, std::vector<Whole>> ends{{10, {10, 0, 0, 0, 0, 0}},     {15, {14, 0, 0, 0, 0, 0}},
                                                 {20, {19, 18, 0, 20, 0, 0}},   {40, {39, 38, 0, 40, 40, 0}},
                                                 {50, {49, 48, 50, 0, 0, 0}},   {60, {59, 58, 60, 60, 60, 60}},
                                                 {1, {99, 99, 99, 99, 99, 99}}, {2, {999, 999, 999, 999, 999, 999}}};
  RandomSource random(1);
  for (const auto& [range, expected] : ends) {
    std::vector<Whole> reached(6);
    for (int i = 0; i < 60000; ++i) {
      const NumberSequence sequence = DrawNumberSequence(random, range, 0);
      // Steps 1, 2 and 5 halve to 0, 1 and 2, and twelve cells add 3, so twelve cells in twos land
      // at index 4. An entry stays 0 if no such table is ever drawn.
      Whole& end = reached[(sequence.Length() == 12 ? 3 : 0) + sequence.Step / 2];
      end = std::max(end, sequence.At(sequence.Length() - 1));
    }
    EXPECT_EQ(reached, expected) << range;
  }
  // A first number given by the caller is kept, but one that is far too large is replaced by one
  // below 100.
  EXPECT_EQ(DrawNumberSequence(random, 0, 17).First, 17);
  EXPECT_LT(DrawNumberSequence(random, 0, 100000).First, 100);
}

TEST_F(MissingNumbers, SequenceIsFilledFromTheLeftOnEveryPicture) {
  Visit("frmDienSo", "C1210", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    pupil.PreferMouse(true);
    for (Whole picture = 1; picture <= 5; ++picture) {
      // The sequence starts at 9944 and goes up in fives, so cells 0, 4 and 9 hold 9944, 9964 and
      // 9989. The hidden cells are listed backwards to show that the blanks are still filled from
      // the left.
      window.Pose({.ProblemKind = 5, .NumberLimit = 9944, .ClockFace = picture, .NumberList{9, 4, 0}});
      pupil.Enter("994499649989");
      EXPECT_TRUE(Check(window, pupil));
      EXPECT_THAT(Texts(window), Not(Contains("9964")));

      window.Pose(window.ShownProblem());
      // The last number lacks a digit. The pupil types 9964 in both rounds, yet it is among the
      // texts only after the wrong answer, so what is found there is the solution and not the box.
      pupil.Enter("99449964998");
      EXPECT_FALSE(Check(window, pupil));
      EXPECT_THAT(Texts(window), Contains("9964"));
      ExpectFeedbackOnTheBoard(window, QString::number(picture));
      pupil.Click(Command::Redo);
      EXPECT_THAT(Texts(window), Not(Contains("9964")));
    }
  });
}

// The blanks for 3 and 6 pass the keys on after one digit, right or wrong, and the last one takes
// two. Letters and spaces are ignored. In the final case Tab goes round from the last blank to the
// first, where 0 replaces the 3.
TEST_F(MissingNumbers, KeysTypedOneAfterAnotherLandInTheHighlightedBlankOnEveryPicture) {
  // 1, 2, 3, ... 10 with 3, 6 and 10 missing; "|" is Tab.
  const struct {
    const char* Typed;
    QString Boxes;
    bool IsRight;
  } cases[] = {{"3610", "3|6|10", true},
               {"3x6 10", "3|6|10", true},
               {"3710", "3|7|10", false},
               {"361", "3|6|1", false},
               {"361|0", "0|6|1", false}};
  Visit("frmDienSo", "C1101", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (Whole picture = 1; picture <= 5; ++picture) {
      for (const auto& c : cases) {
        window.Pose({.ProblemKind = 1, .NumberLimit = 1, .ClockFace = picture, .NumberList{2, 5, 9}});
        EXPECT_EQ(ExerciseFixture::Check(pupil, c.Typed), c.IsRight) << picture << ' ' << c.Typed;
        EXPECT_EQ(Boxes(window), c.Boxes) << picture << ' ' << c.Typed;
      }
    }
  });
}

TEST_F(MissingNumbers, AHintFillsTheHighlightedBlankAndACheckLocksTheTable) {
  Visit("frmDienSo", "C1101", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose({.ProblemKind = 1, .NumberLimit = 1, .ClockFace = 1, .NumberList{2, 5, 9}});
    pupil.Type("3x");
    EXPECT_EQ(CurrentBox(window), 1);
    // The hint fills the second blank with 6 and moves on, so the 1 goes into the third. The 0
    // typed after the check would complete the 10, but the table no longer takes keys.
    pupil.Click(Command::Hint);
    pupil.Type("1");
    EXPECT_FALSE(Check(window, pupil));
    pupil.Type("0");
    EXPECT_EQ(Boxes(window), "3|6|1");
  });
}

TEST(OperationColumns, AreTrueCalculations) {
  const std::pair<QString, std::vector<Operation>> cases[] = {
      {"C1214 C1217 1215 C2102 C2201 C3102 C3107", {Operation::Add, Operation::Subtract}},
      {"C2202 C3103 C3104 C3108", {Operation::Multiply, Operation::Divide}}};
  RandomSource random(1);
  for (const auto& [codes, operations] : cases) {
    for (const QString& code : codes.split(u' ')) {
      for (int i = 0; i < 400; ++i) {
        const Operation operation = operations[i % 2];
        for (const auto& [a, b, result] : DrawOperationColumns(random, code, operation)) {
          ASSERT_GE(std::min({a, b, result}), 0) << code;
          // Division is checked by multiplying back, which rules out a remainder as well as a
          // divisor of zero.
          ASSERT_TRUE(operation == Operation::Divide ? b > 0 && b * result == a : Apply(operation, a, b) == result)
              << code;
        }
      }
    }
  }
}

// In 0 x 7 = 0 the 7 may not be hidden, as any number would fit there, and the same holds for 0 :
// 7 = 0. In 0 x 0 = 0 only the result can be asked for. Subtraction has no such case.
TEST(OperationColumns, HideOnlyANumberThatTheOthersDetermine) {
  const struct {
    Operation operation;
    TripleRow column;
    std::set<int> places;
  } cases[] = {{Operation::Multiply, {0, 7, 0}, {0, 2}},  {Operation::Multiply, {7, 0, 0}, {1, 2}},
               {Operation::Multiply, {0, 0, 0}, {2}},     {Operation::Divide, {0, 7, 0}, {0, 2}},
               {Operation::Divide, {6, 3, 2}, {0, 1, 2}}, {Operation::Subtract, {0, 0, 0}, {0, 1, 2}}};
  RandomSource random(1);
  for (const auto& c : cases) {
    std::set<int> hidden;
    // A hundred draws make it all but certain that each allowed place turns up, so the sets must
    // match exactly.
    for (int i = 0; i < 100; ++i) hidden.insert(DrawHiddenPlace(random, c.operation, c.column));
    EXPECT_EQ(hidden, c.places);
  }
}

TEST_F(MissingNumbers, TheTeachersTableIsEnteredFromItsFirstBlank) {
  const Problem typed{
      .TripleRows{{{1, 2, 3}, {40, 5, 45}, {0, 9, 9}, {123456789, 876543210, 999999999}, {70, 30, 100}}}};
  context_.Settings.FeedbackStyle = Feedback::None;
  Visit("frmDienSo3chieu", "C1212", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    pupil.PreferMouse(true);
    // Moves the entry elsewhere first, so that the 8 reaches the first blank only if Pose sets it
    // there.
    pupil.Press(Qt::Key_Backtab);
    window.Pose(typed);
    pupil.Enter("8");
    EXPECT_EQ(Boxes(window), "8||||");
    EXPECT_FALSE(Check(window, pupil));
    EXPECT_TRUE(window.Frame().Keypad().isVisible());  // with no feedback the pupil may go on

    window.Pose(typed);
    const QString name = window.Find("txtso(0)") ? "txtso(%1)" : "Txtsohoa(%1)";
    for (int cell = 0; cell < 15; ++cell) {
      // Cells that show their number are skipped. The others are entered in order without being
      // selected: cell 7 is row 2, column 1, which holds 9.
      if (!dynamic_cast<AnswerBox*>(window.Find(name.arg(cell)))) continue;
      pupil.Enter(QString::number(typed.TripleRows[cell / 3][cell % 3]));
    }
    EXPECT_TRUE(Check(window, pupil));
  });
}

TEST(OptionCalculations, HaveTheirValueAndCarryOnlyWhenAllowed) {
  const auto carries = [](Whole a, Whole b) {
    return std::ranges::any_of(std::array{0, 1, 2},
                               [&](int place) { return DigitAt(a, place) + DigitAt(b, place) > 9; });
  };
  RandomSource random(1);
  for (int i = 0; i < 40000; ++i) {
    // Each value from 1 to 1000 gets 40 draws, half of them allowed to carry.
    const Whole value = i / 40 + 1;
    const Whole range = value <= 100 ? 100 : 1000;
    const bool may_carry = i % 2 == 0;
    const Calculation sum = DrawSumFor(random, value, may_carry);
    const Calculation difference = DrawDifferenceFor(random, value, may_carry, range);
    ASSERT_EQ(sum.Operand1 + sum.Operand2, value);
    ASSERT_EQ(difference.Operand1 - difference.Operand2, value);
    ASSERT_GE(std::min({sum.Operand1, sum.Operand2, difference.Operand2}), 0) << value;
    ASSERT_LE(difference.Operand1, range);
    if (may_carry) continue;
    // Sums up to 10 are excused from the rule.
    ASSERT_FALSE(value > 10 && carries(sum.Operand1, sum.Operand2)) << value;
    // A subtraction borrows exactly when adding its result and the number taken away carries: 52 -
    // 27 = 25 borrows, and 5 + 7 passes 9.
    ASSERT_FALSE(carries(value, difference.Operand2)) << value;
  }
}

TEST_F(MissingNumbers, OnlyTheOfferedValueBetweenTheBoundsIsRight) {
  Visit("frmPutNumCorrect", "C2103", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    // Of the listed values only 7 lies between 3 and 997. 8 lies there too but is not offered, so
    // it is wrong.
    const std::pair<const char*, bool> cases[] = {{"7", true}, {"0079", true}, {"8", false}, {"70", false}};
    for (Whole kind = 0; const auto& [typed, right] : cases) {
      window.Pose(
          {.ProblemKind = kind++, .NumberLimit = 1000, .ProblemData = std::vector<Whole>{2, 1, 3, 7, 997, 1000, 998}});
      pupil.Type(typed);
      EXPECT_EQ(Check(window, pupil), right) << typed;
    }
  });
}

TEST_F(MissingNumbers, AHintLightsTheRightOptionUntilRedo) {
  Visit("frmPutNumCorrect", "C2103", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const auto lit_options = [&] {
      QStringList texts;
      for (int i = 0; i < 5; ++i) {
        const auto& option = static_cast<Label&>(*window.Find(QString("LblNum(%1)").arg(i)));
        const QImage image = window.grab(window.mapFromScene(option.sceneBoundingRect()).boundingRect()).toImage();
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        // The light is found by its exact colour in a picture of the label, and one pixel is
        // enough. Rows of 32-bit pixels have no padding, so the image can be read as a single run.
        if (std::count(pixels, pixels + image.width() * image.height(), palette::kSolution.OnLight.rgb()))
          texts.append(option.Text());
      }
      return texts;
    };
    window.Pose({.ProblemData = std::vector<Whole>{5, 6, 20, 31, 40, 77, 100}});
    pupil.Click(Command::Hint);
    // The light may take a moment to appear, so the labels are looked at repeatedly. The hint must
    // not type the answer: the box stays empty.
    EXPECT_TRUE(pupil.WaitUntil([&] { return lit_options() == QStringList{"31"}; }));
    EXPECT_EQ(Boxes(window), "");
    pupil.Click(Command::Redo);
    EXPECT_THAT(lit_options(), IsEmpty());
  });
}

}  // namespace
}  // namespace quorvia
