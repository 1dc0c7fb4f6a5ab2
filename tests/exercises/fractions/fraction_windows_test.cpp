#include <QTimer>

#include "catalogue/dispatcher.h"
#include "core/numbers/fraction.h"
#include "services/answers/boxes/box_answer.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

Problem TwoFractions(Fraction first, Fraction second, Operation operation) {
  return {.OperationCode = static_cast<Whole>(operation),
          .Fraction1Numerator = first.Numerator,
          .Fraction1Denominator = first.Denominator,
          .Fraction2Numerator = second.Numerator,
          .Fraction2Denominator = second.Denominator};
}

Problem OneFraction(Fraction fraction, Whole question_type = 0) {
  return {.QuestionType = question_type,
          .ProblemKind = question_type,
          .FractionNumerator = fraction.Numerator,
          .FractionDenominator = fraction.Denominator};
}

Problem WithWholeNumber(Fraction fraction, Operation operation, Whole whole, Whole whole_first) {
  Problem problem = OneFraction(fraction, whole_first);
  problem.ResultValue = whole;
  problem.SetOperation(operation);
  return problem;
}

class FractionWindows : public ExerciseFixture {
 protected:
  FractionWindows() { context_.ButtonsOnNewProblem = false; }
};

// Keys typed one after another answer each problem: every box that is complete hands the caret on, and Tab ("|")
// leads on from an entry shorter than its box.
TEST_F(FractionWindows, TakeTheWrittenStepsAndTheResult) {
  using enum Operation;
  ExpectVerdicts("frmPSCongTru", {
                                     {TwoFractions({1, 4}, {1, 4}, Add), "2412"},
                                     {TwoFractions({1, 4}, {1, 4}, Add), "2424", false},
                                     {TwoFractions({1, 3}, {1, 3}, Add), "23"},
                                     {TwoFractions({1, 2}, {1, 2}, Add), "221"},
                                     {TwoFractions({3, 5}, {3, 5}, Subtract), "050"},
                                     {TwoFractions({5, 6}, {1, 4}, Add), "1312"},
                                     {TwoFractions({5, 6}, {1, 4}, Add), "1112", false},
                                 });
  ExpectVerdicts("frmPSNhanChia", {
                                      {TwoFractions({3, 4}, {3, 8}, Divide), "24122"},
                                      {TwoFractions({2, 4}, {3, 9}, Multiply), "63616"},
                                      {TwoFractions({2, 4}, {3, 9}, Multiply), "63626", false},
                                      {TwoFractions({2, 3}, {4, 5}, Multiply), "815"},
                                  });
  ExpectVerdicts("frmPSNguyen", {
                                    {WithWholeNumber({1, 3}, Divide, 5, 1), "15"},
                                    {WithWholeNumber({1, 6}, Divide, 2, 0), "112"},
                                    {WithWholeNumber({2, 3}, Divide, 4, 1), "1226"},
                                    {WithWholeNumber({3, 4}, Multiply, 2, 0), "6432"},
                                    {WithWholeNumber({3, 4}, Multiply, 2, 1), "6432"},
                                    {WithWholeNumber({2, 7}, Multiply, 3, 0), "67"},
                                    {WithWholeNumber({0, 7}, Divide, 2, 0), "0140"},
                                    {WithWholeNumber({0, 7}, Divide, 2, 0), "01", false},
                                });
}

// An equal fraction in other terms is wrong; the whole part is split off only where the task asks.
TEST_F(FractionWindows, AskForLowestTermsAndMixedNumbers) {
  ExpectVerdicts("frmPSRutGon", {
                                    {OneFraction({12, 8}), "32"},
                                    {OneFraction({12, 8}), "64", false},
                                    {OneFraction({12, 4}), "3"},
                                    {OneFraction({5, 7}), "57"},
                                    {OneFraction({12, 8}, 1), "32112"},
                                    {OneFraction({7, 3}, 1), "213"},
                                    {OneFraction({6, 8}, 1), "3434"},
                                    {OneFraction({12, 4}, 1), "3"},
                                });
  ExpectVerdicts("frmChuyendoiHS", {
                                       {OneFraction({10, 4}, 1), "224"},
                                       {OneFraction({10, 4}, 1), "212", false},
                                       {OneFraction({7, 3}, 1), "213"},
                                       {OneFraction({4, 1}, 1), "401"},  // the rest is asked of a whole number too
                                       {OneFraction({4, 1}, 1), "4", false},
                                       {OneFraction({3, 3}, 1), "103"},
                                       {OneFraction({3, 3}, 1), "113", false},
                                       {OneFraction({7, 3}, 2), "73"},
                                       {OneFraction({20, 5}, 2), "205"},  // typed as 3 5/5, shown as 4 0/5
                                   });
}

TEST_F(FractionWindows, TakeAnyCommonDenominator) {
  const Problem fifths_and_eighths = TwoFractions({5, 6}, {3, 8}, Operation::Add);
  ExpectVerdicts("frmquydongMS",
                 {
                     {fifths_and_eighths, "20|249|24"},
                     {fifths_and_eighths, "40|4818|48"},
                     {fifths_and_eighths, "20|2418|48", false},
                     {TwoFractions({2, 4}, {1, 3}, Operation::Add), "3|6|2|6"},  // 6 is no multiple of 4
                     {TwoFractions({1, 2}, {1, 3}, Operation::Add), "3|62|6"},
                     {TwoFractions({1, 2}, {1, 3}, Operation::Add), "6|14|1", false},
                 });
  Visit("frmquydongMS", "P42112", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(fifths_and_eighths);
    EXPECT_EQ(Verdict(pupil), false) << "an empty answer is checked, and wrong";
    EXPECT_EQ(context_.CheckCount, 1);
  });
}

// The keypad writes on past the lengths that the keyboard keeps to, into the box that the pupil clicked, and the check
// compares what it wrote exactly, however long: a right answer is painted right, and a wrong one marks what is wrong.
TEST_F(FractionWindows, TakeCommonDenominatorsOfAnyLengthOnTheKeypad) {
  const struct {
    QStringList Entries;
    bool IsRight;
  } cases[] = {
      {{"6", "12", "4", "12"}, true},
      {{"3", "6", "2", "6"}, true},
      {{"500000000000000000000000", "1000000000000000000000000", "333333333333333333333333",
        "1000000000000000000000000"},
       false},
      {{"3000000000000000000000000", "6000000000000000000000000", "2000000000000000000000000",
        "6000000000000000000000000"},
       true},
      {{"6", "12", "4", "1200000000000000000000012"}, false},
  };
  // The third keeps 1/2 over a denominator over which 1/3 cannot be written: no right answer has any of its entries.
  const char* const marks[] = {"....", "....", "xxxx", "....", "...x"};
  Visit("frmquydongMS", "P42112", [&](ExerciseWindow& window, Pupil& pupil) {
    for (int n = 0; const auto& c : cases) {
      window.Pose(TwoFractions({1, 2}, {1, 3}, Operation::Add));
      auto& boxes = dynamic_cast<BoxAnswer&>(*window.CurrentAnswer());
      for (int i = 0; i < boxes.Count(); ++i) {
        pupil.Click(boxes.Box(i));
        for (const QChar key : c.Entries[i]) pupil.ClickKeypad(key);
        EXPECT_EQ(CurrentBox(window), i) << "the keypad leaves the highlight where it is";
      }
      EXPECT_EQ(Boxes(window), c.Entries.join(u'|'));
      EXPECT_EQ(Check(pupil), c.IsRight) << Boxes(window).toStdString();
      QString marked;
      for (const ShownEntry& shown : boxes.Shown()) marked += shown.IsMarkedWrong ? u'x' : u'.';
      EXPECT_EQ(marked, marks[n++]) << Boxes(window).toStdString();
      for (int i = 0; c.IsRight && i < boxes.Count(); ++i) {
        EXPECT_EQ(boxes.Box(i).CurrentState(), AnswerBox::State::Right) << i;
      }
    }
  });
}

// Next grades a problem that was never checked, even an empty one, as wrong, silently and without points.
TEST_F(FractionWindows, CountASkippedCommonDenominatorAsWrong) {
  Visit("frmquydongMS", "P42112", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(TwoFractions({1, 2}, {1, 3}, Operation::Add));
    context_.RightStreak = 3;
    context_.LastCheckResult = true;
    const Whole score = context_.Score;
    pupil.Click(Command::Next);
    EXPECT_FALSE(context_.LastCheckResult);
    EXPECT_EQ(context_.RightStreak, 0);
    EXPECT_EQ(context_.Score, score);
    EXPECT_TRUE(popups_.isEmpty()) << popups_.join(u',').toStdString();
  });
}

// The arrows lead across to the box of the same line in the next fraction, or to a whole part, and up and down within
// a fraction; at either end of the line they stay.
TEST_F(FractionWindows, LetTheArrowsFollowTheLine) {
  ExpectMoves({
      // 2/4 = 1/2: boxes 0 and 1, then 2 and 3.
      {"frmPSCongTru", TwoFractions({1, 4}, {1, 4}, Operation::Add), 0, Qt::Key_Right, 2},
      {"frmPSCongTru", TwoFractions({1, 4}, {1, 4}, Operation::Add), 3, Qt::Key_Left, 1},
      {"frmPSCongTru", TwoFractions({1, 4}, {1, 4}, Operation::Add), 2, Qt::Key_Down, 3},
      {"frmPSCongTru", TwoFractions({1, 4}, {1, 4}, Operation::Add), 3, Qt::Key_Up, 2},
      {"frmPSCongTru", TwoFractions({1, 4}, {1, 4}, Operation::Add), 0, Qt::Key_Up, 0},
      {"frmPSCongTru", TwoFractions({1, 4}, {1, 4}, Operation::Add), 3, Qt::Key_Right, 3},
      // 2/2 = 1: the whole number is box 2.
      {"frmPSCongTru", TwoFractions({1, 2}, {1, 2}, Operation::Add), 1, Qt::Key_Right, 2},
      {"frmPSCongTru", TwoFractions({1, 2}, {1, 2}, Operation::Add), 2, Qt::Key_Left, 0},
      // 12/8 = 3/2 = 1 1/2: the whole part is box 2, between the fractions.
      {"frmPSRutGon", OneFraction({12, 8}, 1), 4, Qt::Key_Left, 2},
      {"frmPSRutGon", OneFraction({12, 8}, 1), 2, Qt::Key_Right, 3},
      {"frmPSRutGon", OneFraction({12, 8}, 1), 1, Qt::Key_Right, 2},
      // Every box of the common denominators leads to the next.
      {"frmquydongMS", TwoFractions({1, 2}, {1, 3}, Operation::Add), 1, Qt::Key_Down, 2},
      {"frmquydongMS", TwoFractions({1, 2}, {1, 3}, Operation::Add), 2, Qt::Key_Left, 1},
  });
}

// Under the sums a hint fills only an empty box, and costs its point all the same; elsewhere it writes over an entry.
TEST_F(FractionWindows, HintIntoTheCurrentBox) {
  context_.Score = 10;
  Visit("frmPSCongTru", "42051", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(TwoFractions({1, 4}, {1, 4}, Operation::Add));
    pupil.Type("3");
    pupil.Press(Qt::Key_Up);
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "3|||");
    EXPECT_EQ(context_.Score, 9);
    pupil.Press(Qt::Key_Down);
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "3|4||");
    EXPECT_EQ(CurrentBox(window), 2);
  });
  Visit("frmPSNhanChia", "4209", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(TwoFractions({2, 4}, {3, 9}, Operation::Multiply));
    pupil.Type("7");
    pupil.Press(Qt::Key_Up);
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "6|||");
    EXPECT_EQ(CurrentBox(window), 1);
  });
}

// The two windows of multiplying and dividing fractions take turns in one exercise, which counts its problems and its
// right answers on across every hand-over.
TEST_F(FractionWindows, TwinsShareOneExercise) {
  context_.ProblemLimitOn = false;
  constexpr int kProblems = 40;
  QStringList windows;
  int problems = 0;
  Screen& screen = program_.Room().Display;
  screen.OnWindowShown = [&](StageWindow& window) {
    QTimer::singleShot(0, &window, [&] {
      auto* exercise = dynamic_cast<ExerciseWindow*>(&window);
      Pupil pupil(window);
      while (exercise && !window.IsClosed() && problems < kProblems) {
        ++problems;
        windows.append(window.objectName());
        EXPECT_EQ(context_.ProblemCount, problems);
        EXPECT_EQ(context_.RightStreak, problems - 1);
        const int checks = context_.CheckCount;
        exercise->CurrentAnswer()->Demonstrate(pupil, Attempt::Right);
        if (context_.CheckCount == checks) pupil.Click(Command::Check);
        EXPECT_TRUE(context_.LastCheckResult);
        pupil.Click(Command::Next);
      }
      window.Close();
    });
  };
  StartAction(context_, program_, "N5104");
  screen.OnWindowShown = nullptr;
  EXPECT_EQ(problems, kProblems);
  windows.removeDuplicates();
  EXPECT_THAT(windows, testing::UnorderedElementsAre("frmPSNhanChia", "frmPSNguyen"));
}

}  // namespace
}  // namespace quorvia
