/*
 * Checks the exercises on equations, relations, means and the calculator by posing problems in
 * their windows and letting a simulated pupil type, click and ask for hints. Small builders turn a
 * few numbers into a Problem, and the resulting verdicts, boxes, texts or scores are compared with
 * values worked out by hand. Relation stories and calculator tasks are also tested without a
 * window, partly in loops over many random draws. Scores, roles and settings live in the fixture's
 * context_, and a test that depends on them sets them before it calls Visit.
 */
#include <QRegularExpression>

#include "core/numbers/pocket_calculator.h"
#include "exercises/calculation/calculator/calculator_task.h"
#include "exercises/calculation/reasoning/relation.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

// The last argument also picks the question type: without c it is 1, with a nonzero c it is 2, so
// an equation whose third operand is zero cannot be built here. EquationOf(1, 5, 7, 8, 20) gives
// the operands 5, 7 and 20, the result 8 and question type 2.
Problem EquationOf(Whole kind, Whole a, Whole b, Whole value, Whole c = 0) {
  return {.ResultValue = value,
          .Operand1 = a,
          .Operand2 = b,
          .Operand3 = c,
          .QuestionType = c == 0 ? 1 : 2,
          .ProblemKind = 2,
          .ProblemVariant = 1,
          .LayoutMode = 2,
          .EquationKind = kind};
}

// The ratio travels in NumberLimit. Nothing is worked out here, so callers must pass numbers that
// agree, such as 4 x 3 = 12 or 56 : 8 = 7.
Problem RelationOf(Whole kind, Whole a, Whole b, Whole ratio) {
  return {.Operand1 = a, .Operand2 = b, .ProblemKind = kind, .NumberLimit = ratio};
}

// The kind is stored twice, in OperationCode and UnitIndex, so one argument serves both modes. In
// the cases below mode 1 is plain arithmetic, with 0, 1 and 2 for a sum, a difference and a
// product, and mode 2 is percentages.
Problem TypedForCalculator(Whole mode, Whole kind, double a, double b, double result) {
  return {.ResultReal = result,
          .Operand1Real = a,
          .Operand2Real = b,
          .OperationCode = kind,
          .ProblemVariant = mode,
          .UnitIndex = kind};
}

class Reasoning : public ExerciseFixture {};

TEST_F(Reasoning, TheWorkingOfAnEquationMayExchangeTermsAndFactorsOnly) {
  // With 23, 42 and 19 the working is 42 - 23 = 19; turning the subtraction round or writing 019
  // is wrong. Two subtracted terms may change places, but 20 - 5 - 5 uses one of them twice and
  // fails. A sign has a box of its own that passes on by itself, so no Tab follows it, and the
  // seven-digit case shows that full number boxes do the same. A missing sign, or a digit in its
  // place, is wrong, while / and * are taken for division and multiplication.
  ExpectVerdicts("frmFindX", {
                                 {EquationOf(1, 23, 42, 19), "42|-23|19"},
                                 {EquationOf(1, 23, 42, 19), "23|-42|19", false},
                                 {EquationOf(1, 23, 42, 19), "42|-23|019", false},
                                 {EquationOf(1, 5, 7, 8, 20), "20|-5|-7|8"},
                                 {EquationOf(1, 5, 7, 8, 20), "20|-5|-5|8", false},
                                 {EquationOf(1, 1000000, 2000000, 6999999, 9999999), "9999999-2000000-10000006999999"},
                                 {EquationOf(2, 23, 19, 42), "23|+19|42"},
                                 {EquationOf(2, 23, 19, 42), "19||23|42", false},
                                 {EquationOf(2, 23, 19, 42), "19|723|42", false},
                                 {EquationOf(3, 42, 19, 23), "42|-19|23"},
                                 {EquationOf(4, 4, 20, 5), "20|/4|5"},
                                 {EquationOf(5, 4, 5, 20), "4|*5|20"},
                                 {EquationOf(6, 20, 4, 5), "20|:4|5"},
                             });
}

TEST_F(Reasoning, HintsCompleteThePupilsOrderAndAreChargedOnce) {
  context_.Score = 10;
  Visit("frmFindX", "FFX2103", [&](ExerciseWindow& window, Pupil& pupil) {
    // Both 19 + 23 and 23 + 19 solve this equation. The pupil begins with 23, so the hints have to
    // go on with + and 19 instead of starting the other order.
    window.Pose(EquationOf(2, 23, 19, 42));
    pupil.Type("23");
    pupil.Press(Qt::Key_Right);
    for (int i = 0; i < 3; ++i) pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "23|+|19|42");
    pupil.Press(Qt::Key_Down);
    pupil.Click(Command::Hint);
    // Three hints have filled the three open boxes, and the fourth click finds them all full. The
    // four clicks together cost 3 points, from 10 down to 7.
    EXPECT_EQ(context_.Score, 7);
  });
}

TEST_F(Reasoning, RelationsTakeTheirOneStep) {
  // Kind 1 multiplies, with the factors in either order and a small or capital x. Kinds 2 to 5
  // divide, and the right number after a wrong sign is still wrong. The result is entered twice,
  // as the end of the calculation and as the answer: 56 : 8 = 7, then 7.
  ExpectVerdicts("frmQuanheSo", {
                                    {RelationOf(1, 4, 12, 3), "3|X4|12|12"},
                                    {RelationOf(1, 4, 12, 3), "4|x3|012|12", false},
                                    {RelationOf(2, 36, 12, 3), "36|:3|012|12"},
                                    {RelationOf(2, 36, 12, 3), "36|:3|12x|12", false},
                                    {RelationOf(2, 36, 12, 3), "36|x3|12|12", false},
                                    {RelationOf(3, 56, 8, 7), "56|:8|7|7"},
                                    {RelationOf(4, 56, 8, 7), "56|:8|7|7"},
                                    {RelationOf(5, 56, 8, 7), "56|:7|8|8"},
                                });
}

// A child has some tens of small things, not of dogs or bears, and a mother sells goods of the market; the story
// names the things compared, "số bi của bạn An gấp 9 lần số bi của bạn Huệ".
TEST(RelationStories, TellOfThingsHadAndSoldInSuchNumbers) {
  // The back references hold the story together: \4 is the thing compared, \1 the child who has
  // the larger number, \5 the child asked about and \3 the thing with its unit. A story that swaps
  // the children or changes the thing halfway does not match.
  const QRegularExpression had(
      R"(^Bạn (\S+) có (\d+) (.+)\. Số (.+) của bạn (\S+) gấp \d lần số \4 của bạn \1\. Hỏi bạn \5 có bao nhiêu \3\?$)");
  const QRegularExpression sold(
      R"(^Mẹ có (\d+) (.+)\. Sau khi đem bán, số (.+) giảm đi \d lần\. Hỏi mẹ còn lại bao nhiêu \2\?$)");
  // Anchored at both ends, so a unit is refused only when it is exactly "con" and one of these
  // animals.
  const QRegularExpression animal(R"(^con (cá|chim|gà|vịt|ong|gấu|chó)$)");
  RandomSource random(7);
  for (int i = 0; i < 400; ++i) {
    // Even rounds draw kind 1 and are read with the first pattern, odd rounds draw kind 2 and are
    // read with the second, 200 of each.
    Problem problem{.ProblemKind = i % 2 + 1};
    DrawRelationNumbers(problem, random);
    const Relation relation(problem, random);
    const QRegularExpressionMatch match = (i % 2 == 0 ? had : sold).match(relation.Question);
    ASSERT_TRUE(match.hasMatch()) << relation.Question;
    // The thing compared is group 4 in one pattern and group 3 in the other. The unit has to end
    // with it, as "viên bi" ends with "bi".
    EXPECT_TRUE(relation.Unit.endsWith(match.captured(i % 2 == 0 ? 4 : 3))) << relation.Question;
    EXPECT_FALSE(animal.match(relation.Unit).hasMatch()) << relation.Question;
  }
}

TEST_F(Reasoning, TheTeachersRatioGetsNumbersOfItsOwn) {
  context_.ActionRole = Role::Teacher;
  program_.Room().AskTeacher = [&](const InputRequest&) {
    // Assigning a whole new Problem leaves the operands at their defaults, so the numbers of the
    // exercise have to be drawn by the window. The test reads them back from ShownProblem instead
    // of assuming them.
    context_.CurrentProblem = {.QuestionType = 6, .ProblemKind = 4};
    return true;
  };
  Visit("frmQuanheSo", "P3181", [&](ExerciseWindow& window, Pupil& pupil) {
    pupil.Click(Command::TeacherInput);
    const Whole smaller = window.ShownProblem().Operand2;
    EXPECT_THAT(Texts(window), testing::Contains("1/"));
    // The ratio 6 comes from the question type. If the smaller number shown is 8, this types 48 :
    // 8 = 6 and then the answer 6.
    EXPECT_TRUE(Check(pupil, QString("%1|:%2|6|6").arg(smaller * 6).arg(smaller)));
  });
}

TEST_F(Reasoning, TheMeanIsThatOfTheNumbersShown) {
  // ProblemMode is how many numbers count, and they start at index 1: (2 + 9 + 10) : 3 = 7. In the
  // second case five times 9999 and one 9993 add up to 59988, and a sixth of that is 9998.
  ExpectVerdicts("frmTBcong", {{{.ProblemMode = 3, .NumberList{0, 2, 9, 10}}, "7"},
                               {{.ProblemMode = 6, .NumberList{0, 9999, 9999, 9999, 9999, 9999, 9993}}, "9998"}});
}

TEST_F(Reasoning, CalculatorResultsCompareByValueWithEitherDecimalSign) {
  // The difference 1000000.1 - 1000000 is not exactly 0.1 in binary, yet 0,1 must be accepted, as
  // must a third of a hundred cut after ten decimals. In mode 2, kind 1 asks for the percentage,
  // 10 of 80 being 12,5. Kinds 2 and 3 get the same 50, 30 and 60, and 30 answers only the former.
  ExpectVerdicts("frmCalculate", {
                                     {TypedForCalculator(1, 0, 2.5, 1.25, 3.75), "3.75"},
                                     {TypedForCalculator(1, 0, 1.5, 2.5, 4), "4"},
                                     {TypedForCalculator(1, 1, 1000000.1, 1000000, 1000000.1 - 1000000), "0,1"},
                                     {TypedForCalculator(2, 1, 80, 10, 12.5), "12,5"},
                                     {TypedForCalculator(2, 1, 3, 1, 100.0 / 3), "33,3333333333"},
                                     {TypedForCalculator(2, 2, 50, 30, 60), "30"},
                                     {TypedForCalculator(2, 3, 50, 30, 60), "30", false},
                                 });
}

TEST(CalculatorTask, IsAnsweredByValueAndNeverByAnEmptyField) {
  // The expected text has a trailing zero that the pupil need not type, but 40 is wrong although
  // its digits are the same without the comma.
  const CalculatorTask task{.Expected = "4,0"};
  EXPECT_TRUE(task.IsRight("4"));
  EXPECT_FALSE(task.IsRight("40"));
  EXPECT_FALSE(task.IsRight(""));
  EXPECT_FALSE(CalculatorTask{.Expected = ""}.IsRight(""));
}

TEST_F(Reasoning, WhatTheCalculatorShowsAnswersEveryDrawnOperation) {
  for (int i = 0; i < 2000; ++i) {
    const CalculatorTask task = DrawCalculatorTask(1, context_.Random).value();
    const QStringList terms = task.BeforeAnswer.split(u' ');
    // The position of the sign in this string is cast to Operation, so the string must keep the
    // order of the enumerators. The text before the answer splits at spaces into first number,
    // sign, second number and equals sign.
    const auto operation = static_cast<Operation>(QStringView(u"+−×:").indexOf(terms[1]));
    const auto shown =
        PocketCalculator::ShownResult(operation, ParseDecimal(terms[0]).value(), ParseDecimal(terms[2]).value());
    const QString typed = FormatScaledDecimal(shown.value(), Zeros::Trim);
    // The pupil copies the display, so its trimmed result must be right and also no longer than
    // the expected text.
    ASSERT_TRUE(task.IsRight(typed) && typed.size() <= task.Expected.size()) << task.BeforeAnswer << task.Expected;
  }
}

// The teacher's operation is the one asked, on the numbers typed or, where none were, on numbers drawn.
TEST_F(Reasoning, TheCalculatorAsksTheTeachersOperation) {
  for (int operation = 0; operation < 4; ++operation) {
    for (int i = 0; i < 50; ++i) {
      const CalculatorTask task =
          TeachersCalculatorTask(TypedForCalculator(1, operation, 0, 0, 0), context_.Random).value();
      // value(1) gives an empty string when the text has too few parts, so a malformed task fails
      // the comparison instead of reading past the list.
      ASSERT_EQ(task.BeforeAnswer.split(u' ').value(1), QString(QStringView(u"+−×:")[operation])) << task.BeforeAnswer;
    }
  }
  // Equal operands give a result of zero, which must stay a proper question with the answer 0 and
  // not bring in other numbers.
  const CalculatorTask difference =
      TeachersCalculatorTask(TypedForCalculator(1, 1, 2.5, 2.5, 0), context_.Random).value();
  EXPECT_EQ(difference.BeforeAnswer, "2,5 − 2,5 =");
  EXPECT_TRUE(difference.IsRight("0"));
}

// A percentage as the textbook's calculator lessons give one: a part of a whole, under a hundred per cent, asked in a
// sentence that ends as a task does.
TEST_F(Reasoning, DrawnCalculatorPercentagesAreOnesATextbookAsks) {
  const QRegularExpression percent_in_question(R"((\d+(?:,\d+)?)%)");
  for (int i = 0; i < 500; ++i) {
    const CalculatorTask task = DrawCalculatorTask(2, context_.Random).value();
    // The percentage is either what the pupil has to find, when the answer is followed by %, or a
    // number given in the question.
    const QString percent =
        task.AfterAnswer == "%" ? task.Expected : percent_in_question.match(task.Question).captured(1);
    // A text that does not parse falls back to a default value here, so the assertion that prints
    // the question is still reached.
    const ScaledDecimal value = ParseDecimal(percent).value_or(ScaledDecimal{});
    ASSERT_TRUE(value > ScaledDecimal{0} && value < ScaledDecimal{100}) << task.Question;
    ASSERT_TRUE(task.Question.endsWith(u'.') && !task.Question.contains(u'?') && !task.Question.contains("tỷ"))
        << task.Question;
  }
}

TEST_F(Reasoning, ACalculatorTaskScoresOnceAndTheGuideNever) {
  context_.Score = 1;
  context_.Settings.ProblemLimit = 0;
  continue_button_ = "cmdKhong";
  Visit("frmCalculate", "C5101", [&](ExerciseWindow& window, Pupil& pupil) {
    // On the guide neither a hint, a check nor the next button may change the score of 1, whether
    // by a charge or by a reward.
    for (const Command command : {Command::Hint, Command::Check, Command::Next}) pupil.Click(command);
    EXPECT_EQ(context_.Score, 1);

    window.Pose(TypedForCalculator(1, 2, 1.5, 2, 3));
    pupil.Type("3");
    // No Check is clicked, so the points for 1,5 x 2 = 3 come from Next itself. The score rises
    // from 1 to 6 once, and the further clicks add nothing.
    for (int i = 0; i < 3; ++i) pupil.Click(Command::Next);
    EXPECT_EQ(context_.Score, 6);
    EXPECT_FALSE(window.IsClosed());
  });
}

// The guide names the keys by pictures of them, whose words read as well as their digits.
TEST_F(Reasoning, TheKeyGuideReadsFromTheBackOfTheClass) {
  Visit("frmCalculate", "C5101",
        [&](ExerciseWindow& window, Pupil&) { EXPECT_EQ(UnreadableTexts(window), QStringList()); });
}

}  // namespace
}  // namespace quorvia
