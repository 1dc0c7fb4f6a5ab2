/*
 * Checks the exercises in which a pupil writes the first step of an expression such as 15 - 4 + 6
 * and its value, in four boxes: left number, sign, right number, value. Expression packs a
 * problem, which the tests either pose in a window, where a robot pupil types and the boxes, paint
 * or score are read back, or hand straight to NumericExpression for its verdict and marks. The
 * rule under test is that a first step counts when the laws of arithmetic allow it, whatever order
 * the expression was written in. context_.Score carries the price of the hints, so the test that
 * counts it sets it before the visit.
 */
#include "exercises/expressions/numeric/numeric_expression.h"

#include "exercises/expressions/box_exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

// The expression a o1 b o2 c of a shape, the operations by their signs.
Problem Expression(Whole shape, Whole a, char first, Whole b, char second = '+', Whole c = 0) {
  // A sign becomes its place in the list: '+' is 0, '-' is 1, 'x' is 2 and ':' is 3. The order of
  // the list is therefore part of the problem's coding, and another character would give the -1 of
  // indexOf.
  const auto code = [](char sign) { return static_cast<Whole>(QByteArrayView("+-x:").indexOf(sign)); };
  // The first number travels in ResultValue, the other two in Operand1 and Operand2. The shape
  // alone fixes the brackets: 25, 5, 4 with '-' and ':' is (25 - 5) : 4 = 5 in shape 10, while
  // shape 5 reads 7, 3, 2 with '-' and 'x' as 7 - (3 x 2) = 1. Shapes 1 and 3 use just a and b and
  // leave c at 0.
  return {.ResultValue = a,
          .Operand1 = b,
          .Operand2 = c,
          .FirstOperationCode = code(first),
          .SecondOperationCode = code(second),
          .ProblemKind = shape};
}

using NumericExpressions = BoxExerciseFixture;

// Typed: the left number, Tab, the sign, the right number, Tab, the value.
TEST_F(NumericExpressions, TheFirstStepCountsInEveryOrderThatTheLawsAllow) {
  // A number keeps its sign when it moves, which gives 15 - 4 = 11, 15 + 6 = 21 and 6 - 4 = 2 as
  // the parts to go on from. 15|-10 takes 4 + 6 together instead, and 15 - 10 makes 5, not 17.
  const Problem terms = Expression(2, 15, '-', 4, '+', 6);                 // 17
  const Problem differences = Expression(2, 20, '-', 5, '-', 3);           // 12
  const Problem quotients = Expression(4, 24, ':', 4, ':', 2);             // 3
  // 4 : 2 = 2 makes 24 x 2 a step, and 24 x 4 = 96 makes 96 : 2 one. 24|:2 is refused because 24 :
  // 2 is 12, so the 48 beside it does not follow.
  const Problem quotient_product = Expression(4, 24, ':', 2, 'x', 4);      // 48
  const Problem product_quotient = Expression(4, 6, 'x', 5, ':', 3);       // 10
  // A step that reaches the right value is not enough. 12 : 2 = 6 here and 24 : 2 = 12 in the next
  // problem both equal their expression and are still refused, so the numbers are judged as a step
  // and not by their result.
  const Problem product_by_part = Expression(4, 12, 'x', 2, ':', 4);       // 6
  const Problem quotient_of_part = Expression(4, 24, ':', 4, 'x', 2);      // 12
  const Problem sum_of_product = Expression(5, 7, '+', 3, 'x', 4);         // 19
  const Problem difference_of_product = Expression(5, 7, '-', 3, 'x', 2);  // 1
  // A row without a third member expects the answer to be accepted. Leading zeros are refused in
  // these boxes, 011 as well as 012, though the numbers are right. Shapes 1 and 3 ask for the
  // value alone, so their rows type a single entry without Tab.
  ExpectVerdicts("frmMathExpres", {
                                      {terms, "11|+6|17"},
                                      {terms, "6|+11|17"},
                                      {terms, "21|-4|17"},
                                      {terms, "15|+2|17"},
                                      {terms, "2|+15|17"},  // (c - b) + a
                                      {terms, "15|-10|17", false},
                                      {terms, "11|x6|17", false},  // a sign that the shape does not have is wrong
                                      {terms, "11|+6|18", false},
                                      {terms, "011|+6|17", false},
                                      {differences, "20|-8|12"},
                                      {differences, "15|-3|12"},
                                      {differences, "17|-5|12"},
                                      {differences, "20|-2|12", false},
                                      {differences, "3|-15|12", false},
                                      {quotients, "6|:2|3"},
                                      {quotients, "12|:4|3"},
                                      {quotients, "24|:8|3"},
                                      {quotients, "24|:2|3", false},
                                      {quotient_product, "12|x4|48"},
                                      {quotient_product, "4|x12|48"},
                                      {quotient_product, "24|x2|48"},
                                      {quotient_product, "2|x24|48"},
                                      {quotient_product, "96|:2|48"},
                                      {quotient_product, "24|:2|48", false},
                                      {product_quotient, "30|:3|10"},
                                      {product_quotient, "2|x5|10"},
                                      {product_quotient, "5|x2|10"},
                                      {product_quotient, "6|x2|10", false},  // 3 does not divide 5
                                      {product_by_part, "24|:4|6"},
                                      {product_by_part, "12|:2|6", false},  // a : (c : b) is no step of the order
                                      {quotient_of_part, "48|:4|12"},
                                      {quotient_of_part, "24|:2|12", false},  // nor is a : (b : c)
                                      {sum_of_product, "7|+12|19"},
                                      {sum_of_product, "12|+7|19"},
                                      {sum_of_product, "7|-12|19", false},
                                      {sum_of_product, "12|-7|19", false},
                                      {difference_of_product, "6|+7|1", false},
                                      {difference_of_product, "7|-6|1"},
                                      {difference_of_product, "6|-7|1", false},
                                      {Expression(10, 25, '-', 5, ':', 4), "20|:4|5"},
                                      {Expression(10, 25, '-', 5, ':', 4), "25|-5|5", false},
                                      {Expression(7, 30, '-', 12, '-', 5), "30|-7|23"},
                                      {Expression(1, 45, '-', 17), "28"},
                                      {Expression(3, 96, ':', 8), "12"},
                                      {Expression(3, 96, ':', 8), "012", false},
                                  });
}

// Every step of a sum or a product, in the order written and with its terms or factors changed round.
TEST_F(NumericExpressions, EveryCommutativeStepCountsInBothOrders) {
  // The table may hold only '+' and 'x' steps, because the loop below swaps Left and Right under
  // the same sign. A row for 30 - 7 would also demand that 7 - 30 be accepted.
  const struct {
    Problem Posed;
    Whole Left;
    char Sign;
    Whole Right;
    Whole Value;
  } steps[] = {
      {Expression(2, 5, '+', 7, '+', 8), 12, '+', 8, 20},          {Expression(2, 5, '+', 7, '+', 8), 5, '+', 15, 20},
      {Expression(2, 5, '+', 7, '+', 8), 13, '+', 7, 20},          {Expression(2, 15, '-', 4, '+', 6), 11, '+', 6, 17},
      {Expression(4, 2, 'x', 3, 'x', 5), 6, 'x', 5, 30},           {Expression(4, 2, 'x', 3, 'x', 5), 2, 'x', 15, 30},
      {Expression(4, 2, 'x', 3, 'x', 5), 10, 'x', 3, 30},          {Expression(4, 24, ':', 2, 'x', 4), 12, 'x', 4, 48},
      {Expression(5, 7, '+', 3, 'x', 4), 7, '+', 12, 19},          {Expression(6, 3, 'x', 4, '+', 7), 12, '+', 7, 19},
      {Expression(7, 30, '+', 12, '+', 5), 30, '+', 17, 47},       {Expression(8, 6, 'x', 4, 'x', 3), 6, 'x', 12, 72},
      {Expression(9, 41, 'x', 400, '+', 62), 41, 'x', 462, 18942}, {Expression(10, 5, '+', 3, 'x', 4), 8, 'x', 4, 32},
      {Expression(10, 25, '-', 5, 'x', 4), 20, 'x', 4, 80},
  };
  // Owns the text whose constData pointers go into cases, so it has to live until ExpectVerdicts
  // returns. Room for two strings per step, 30 for these 15 steps, is reserved at once, and the
  // vector does not regrow while the pointers are gathered.
  std::vector<QByteArray> typed;
  typed.reserve(2 * std::size(steps));
  std::vector<Case> cases;
  for (const auto& step : steps) {
    for (const auto& [left, right] : {std::pair{step.Left, step.Right}, std::pair{step.Right, step.Left}}) {
      // The sign goes straight before the right number, with no bar between them: 12, '+', 8, 20
      // gives 12|+8|20, and the swapped pair gives 8|+12|20.
      typed.push_back(QString("%1|%2%3|%4").arg(left).arg(step.Sign).arg(right).arg(step.Value).toUtf8());
      cases.push_back({step.Posed, typed.back().constData()});
    }
  }
  ExpectVerdicts("frmMathExpres", cases);
}

// Boxes: left, sign, right, value. Marked: "x" for each box coloured wrong, "." for the others.
// A wrong answer is marked where it differs from the nearest of the first steps that the laws allow with their
// value, whatever sign it was written with, and nowhere else.
TEST(NumericExpression, AWrongAnswerIsMarkedWhereItDiffersFromTheNearestRightOne) {
  // Two steps can be equally near. 24|:|2|48 and 96|x|2|48 each differ in one box from both 24 x 2
  // and 96 : 2; the rows expect 24 x 2 as the measure for both, which puts the mark on the sign in
  // the one and on the 96 in the other.
  const struct {
    Problem Posed;
    // The entries are handed over as they stand, with no typing in between, so +403 reaches the
    // number box with its sign and counts as wrong.
    const char* Written;
    const char* Marked;
  } cases[] = {
      {Expression(5, 7, '+', 3, 'x', 4), "12|-|7|19", ".x.."},
      {Expression(5, 7, '+', 3, 'x', 4), "7|-|12|19", ".x.."},
      {Expression(5, 7, '+', 3, 'x', 4), "7|+|11|19", "..x."},
      {Expression(5, 7, '+', 3, 'x', 4), "7|+|12|20", "...x"},
      {Expression(5, 7, '-', 3, 'x', 2), "6|+|7|1", "xxx."},
      {Expression(5, 7, '-', 3, 'x', 2), "6|x|7|1", "xxx."},
      {Expression(5, 7, '-', 3, 'x', 2), "5|+|7|1", "xxx."},
      {Expression(10, 25, '-', 5, ':', 4), "4|x|20|5", "xxx."},
      {Expression(10, 25, '-', 5, ':', 4), "4|-|20|5", "xxx."},
      {Expression(10, 25, '-', 5, ':', 4), "20|x|5|5", ".xx."},
      {Expression(8, 96, ':', 12, ':', 4), "3|-|96|32", "xxx."},
      {Expression(8, 96, ':', 12, ':', 4), "3|+|96|32", "xxx."},
      {Expression(8, 96, ':', 12, ':', 4), "96|x|4|32", ".xx."},
      {Expression(2, 15, '-', 4, '+', 6), "11|x|6|17", ".x.."},
      {Expression(2, 15, '-', 4, '+', 6), "21|x|4|17", ".x.."},
      {Expression(2, 31, '+', 56, '-', 16), "5|x|5|71", "xxx."},
      {Expression(2, 31, '+', 56, '-', 16), "87|x|16|71", ".x.."},
      {Expression(2, 550, '-', 64, '+', 403), "48|6|+403|889", "xxx."},
      {Expression(2, 550, '-', 64, '+', 403), "486|+|+403|889", "..x."},
      {Expression(2, 550, '-', 64, '+', 403), "486|4|403|889", ".x.."},
      {Expression(2, 25, '+', 17, '+', 12), "42|-|12|54", ".x.."},
      {Expression(2, 25, '+', 17, '+', 12), "40|-|12|54", "xx.."},
      {Expression(4, 24, ':', 4, ':', 2), "6|x|2|3", ".x.."},
      {Expression(4, 24, ':', 4, ':', 2), "6|x|3|3", ".xx."},
      {Expression(4, 6, 'x', 5, ':', 3), "30|+|3|10", ".x.."},
      {Expression(4, 6, 'x', 5, ':', 3), "2|+|5|10", ".x.."},
      {Expression(4, 24, ':', 2, 'x', 4), "12|+|4|48", ".x.."},
      {Expression(4, 24, ':', 2, 'x', 4), "96|+|2|48", ".x.."},
      {Expression(4, 24, ':', 2, 'x', 4), "24|:|2|48", ".x.."},
      {Expression(4, 18, ':', 3, 'x', 9), "18|:|3|54", ".x.."},
      {Expression(4, 24, ':', 2, 'x', 4), "96|x|2|48", "x..."},
      {Expression(4, 6, 'x', 5, ':', 3), "30|x|3|10", ".x.."},
      {Expression(2, 15, '-', 4, '+', 6), "15|-|2|17", ".x.."},
      {Expression(2, 31, '+', 56, '-', 16), "87|+|16|71", ".x.."},
  };
  for (const auto& c : cases) {
    // The rows are built from the problem alone, without a window, so this test covers the choice
    // of the marks and not their painting.
    const SteppedRows rows = NumericExpression::Of(c.Posed).Steps();
    const QStringList written = QString(c.Written).split(u'|');
    QString marked;
    // The flags come in box order: 40|-|12|54 measured against 42 + 12 differs in the first two
    // boxes and gives "xx..".
    for (const bool box : rows.WrongBoxes(written)) marked += box ? u'x' : u'.';
    // Verdict and marks come from separate calls, so both are checked: an answer with a marked box
    // must also be refused.
    EXPECT_FALSE(rows.IsRight(written)) << c.Written;
    EXPECT_EQ(marked, c.Marked) << c.Written;
  }
}

// "v" for a box painted right, "x" wrong, "." neither: every entry is one or the other after a check.
TEST_F(NumericExpressions, ACheckPaintsAnEntryRightOnlyWhenItIsRight) {
  const struct {
    const char* Written;
    // The measure is 486 + 403 = 889. 48 6 +403 889 comes out as "xxvv": 48 differs, the 6 does
    // not enter the sign box, and +403 loses its sign on the way in and stands right as 403.
    const char* Painted;
  } cases[] = {
      // A digit typed into the sign box and a sign typed before a number stay out; the sign left out is marked, as
      // missing.
      {"48 6 +403 889", "xxvv"}, {"486 4 403 889", "vxvv"}, {"48 + 40+3 889", "xvxv"},
      {"486 + 403 _", "vvvx"},   {"48 + 403 _", "xvvx"},    {"486 + 403 889", "vvvv"},
  };
  Visit("frmMathExpres", "FMath3102", [&](ExerciseWindow& window, Pupil& pupil) {
    for (const auto& c : cases) {
      // The problem is posed anew for each row, so that a row is judged on its own entries.
      window.Pose(Expression(2, 550, '-', 64, '+', 403));
      Write(window, pupil, c.Written);
      // The verdict is left aside, since the table mixes wrong answers with a right one, 486 + 403
      // 889; the painted string tells them apart.
      Check(pupil);
      QString painted;
      for (int index = 0; index < Answer(window).Count(); ++index) {
        const AnswerBox::State state = Answer(window).Box(index).CurrentState();
        // No expected string contains a dot, so a box left in some other state after the check
        // fails the comparison.
        painted += state == AnswerBox::State::Right ? u'v' : state == AnswerBox::State::Wrong ? u'x' : u'.';
      }
      EXPECT_EQ(painted, c.Painted) << c.Written;
    }
  });
}

// The number in the first box decides which step the hints fill in. For 31 + 56 - 16 a typed 15
// can only be 31 - 16, so the hints go on with + 56 and 71 instead of the written order, 87 - 16.
TEST_F(NumericExpressions, HintsCompleteTheOrderThatThePupilHasBegun) {
  // Hides, inside this test, the Case that is handed to ExpectVerdicts elsewhere; a row here
  // carries the boxes expected after the hints instead of a verdict.
  struct Case {
    Problem Posed;
    const char* Typed;  // into the first boxes
    const char* Completed;
  };
  const Case cases[] = {
      {Expression(4, 24, ':', 4, ':', 2), "24", "24|:|8|3"},  {Expression(2, 31, '+', 56, '-', 16), "15", "15|+|56|71"},
      {Expression(2, 15, '+', 9, '-', 4), "15", "15|+|5|20"}, {Expression(2, 15, '-', 4, '+', 6), "6", "6|+|11|17"},
      {Expression(4, 6, 'x', 5, ':', 3), "5", "5|x|2|10"},    {Expression(4, 24, ':', 4, 'x', 2), "2", "2|x|6|12"},
      {Expression(5, 7, '+', 3, 'x', 4), "12", "12|+|7|19"},  {Expression(8, 96, ':', 12, ':', 4), "", "96|:|3|32"},
  };
  Visit("frmMathExpres", "FMath3102", [&](ExerciseWindow& window, Pupil& pupil) {
    for (const Case& c : cases) {
      window.Pose(c.Posed);
      // The last row types nothing and so gets the step from the brackets as written: 12 : 4 = 3,
      // then 96 : 3 = 32.
      PressKeys(pupil, c.Typed);
      HintEmptyBoxes(window, pupil);
      EXPECT_EQ(Boxes(window), c.Completed) << c.Typed;
      // Boxes filled by hints have to pass the same check as typed ones, which ties the hints to
      // the steps that the verdict accepts.
      EXPECT_TRUE(Check(pupil)) << c.Completed;
    }
  });
}

TEST_F(NumericExpressions, AHintIsChargedOncePerBox) {
  context_.Score = 10;
  Visit("frmMathExpres", "FMath3102", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Expression(2, 15, '+', 9, '-', 4));
    // There are four boxes, so five clicks take four points, 10 down to 6, and the fifth finds
    // nothing left to fill.
    for (int i = 0; i < 5; ++i) pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "24|-|4|20");
    EXPECT_EQ(context_.Score, 6);
    // Box 0 still holds its hint, and asking for it again is free.
    pupil.Click(Answer(window).Box(0));
    pupil.Click(Command::Hint);
    EXPECT_EQ(context_.Score, 6);
    pupil.Type("7");  // typed over the hint, which then costs again
    pupil.Click(Answer(window).Box(0));
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "24|-|4|20");
    // Only box 0 lost its hint, so one point goes, 6 to 5, and the other three boxes are not
    // charged again.
    EXPECT_EQ(context_.Score, 5);
  });
}

TEST_F(NumericExpressions, TheEraseKeyTakesOneCharacterBack) {
  Visit("frmMathExpres", "FMath3102", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Expression(2, 15, '+', 9, '-', 4));
    pupil.Type("25");
    // 25 becomes 2, and the 4 then completes 24. Had the key emptied the whole box, the text would
    // read 4|||, where the bars part the boxes that are still empty.
    pupil.ClickKeypad(kEraseKey);
    pupil.Type("4");
    EXPECT_EQ(Boxes(window), "24|||");
  });
}

}  // namespace
}  // namespace quorvia
