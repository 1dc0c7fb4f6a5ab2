#include "exercises/expressions/box_exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

// The law (1 commutative, 2 associative), the task of the commutative one (1 numbers, 2 a sign) and the numbers.
Problem Addition(Whole law, Whole task, Whole p, Whole q, Whole r = 0, Whole pair = 0) {
  return {.QuestionType = pair,
          .ProblemOption = task,
          .ProblemVariant = law,
          .Quantity1Big = r,
          .AnswerBig = p,
          .AnswerSmall = q};
}

class AdditionProperties : public BoxExerciseFixture {
 protected:
  // Poses the problem until it is written in `shape`, which the window draws: the first box expects `first`.
  void PoseInShape(ExerciseWindow& window, const Problem& problem, const QString& first) {
    for (int tries = 0; tries < 64; ++tries) {
      window.Pose(problem);
      if (Answer(window).Box(0).Rules().Expected == first) return;
    }
    FAIL() << "never written with " << first.toStdString();
  }

  QString WrongBoxes(const ExerciseWindow& window) {
    QStringList wrong;
    for (int index = 0; index < Answer(window).Count(); ++index) {
      if (Answer(window).Box(index).CurrentState() == AnswerBox::State::Wrong) wrong.append(QString::number(index));
    }
    return wrong.join(u' ');
  }

  // The boxes that hold an entry which the check left neither right nor wrong: it would keep the colour of an entry
  // not yet judged, which looks like the highlight of the current box.
  QString UnjudgedBoxes(const ExerciseWindow& window) {
    QStringList unjudged;
    for (int index = 0; index < Answer(window).Count(); ++index) {
      const AnswerBox& box = Answer(window).Box(index);
      if (!box.IsEmpty() && box.CurrentState() == AnswerBox::State::Typed) unjudged.append(QString::number(index));
    }
    return unjudged.join(u' ');
  }
};

TEST_F(AdditionProperties, EachBoxIsJudgedAsTheLawWritesIt) {
  const struct {
    Problem Posed;
    const char* First;  // what the first box expects, which picks the shape
    const char* Written;
    const char* Wrong;  // the boxes marked wrong
  } cases[] = {
      {Addition(1, 1, 25, 40), "25", "25 65", ""},  // 25 + 40 = 40 + [25] = [65]
      {Addition(1, 1, 25, 40), "40", "40 65", ""},  // 25 + 40 = [40] + 25 = [65]
      {Addition(1, 1, 25, 40), "25", "40 65", "0"},
      {Addition(1, 1, 25, 40), "25", "25 _", "1"},
      {Addition(1, 2, 31, 50, 36), "<", "<", ""},  // 31 + 50 [<] 50 + 36
      {Addition(1, 2, 31, 50, 36), "<", ">", "0"},
      {Addition(1, 2, 31, 50, 31), "=", "=", ""},  // r equal to p: the sums are equal
      {Addition(1, 2, 31, 50, 36), ">", ">", ""},  // 31 + 50 [>] 36 + 31
      {Addition(2, 1, 37, 63, 45, 1), "100", "100 45 145", ""},
      {Addition(2, 1, 37, 63, 45, 1), "100", "45 100 145", ""},
      {Addition(2, 1, 37, 63, 45, 1), "100", "82 63 145", "0 1"},
      {Addition(2, 1, 37, 63, 45, 1), "100", "82 45 145", "0"},
      {Addition(2, 1, 37, 63, 45, 1), "100", "82 100 145", "0"},
      {Addition(2, 1, 37, 63, 45, 1), "100", "100 100 145", "1"},
      {Addition(2, 1, 37, 63, 45, 1), "100", "45 45 145", "0"},  // the first box decides what the second holds
      {Addition(2, 1, 37, 63, 45, 1), "100", "100 45 154", "2"},
      {Addition(2, 1, 37, 63, 45, 1), "100", "_ 45 154", "0 2"},   // an empty box does not hide a wrong sum
      {Addition(2, 1, 37, 63, 45, 1), "100", "100 045 145", "1"},  // a leading 0 is wrong even when the value is right
      {Addition(2, 1, 45, 37, 63, 2), "100", "100 45 145", ""},    // the teacher's pair, q and r
      {Addition(2, 1, 37, 45, 63, 3), "100", "100 45 145", ""},    // p and r
      {Addition(2, 1, 37, 45, 63, 0), "100", "45 100 145", ""},    // with no pair given, the round one
  };
  context_.Settings.ShowSolution = true;
  Visit("frmOperation1", "FOP1_4103", [&](ExerciseWindow& window, Pupil& pupil) {
    for (const auto& c : cases) {
      PoseInShape(window, c.Posed, c.First);
      Write(window, pupil, c.Written);
      EXPECT_EQ(Check(pupil), QString(c.Wrong).isEmpty()) << c.Written;
      EXPECT_EQ(WrongBoxes(window), c.Wrong) << c.Written;
      EXPECT_EQ(UnjudgedBoxes(window), "") << c.Written;
      EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty());
    }
  });
}

TEST_F(AdditionProperties, HintsCompleteTheOrderBegun) {
  const struct {
    Problem Posed;
    const char* First;
    const char* Written;
    const char* Completed;
  } cases[] = {
      {Addition(1, 1, 25, 40), "25", "", "25|65"},
      {Addition(1, 1, 25, 40), "40", "_ 65", "40|65"},
      {Addition(1, 2, 31, 50, 36), "<", "", "<"},
      {Addition(2, 1, 37, 63, 45, 1), "100", "", "100|45|145"},
      {Addition(2, 1, 37, 63, 45, 1), "100", "45", "45|100|145"},
      {Addition(2, 1, 37, 63, 45, 1), "100", "_ 100", "45|100|145"},
      {Addition(2, 1, 37, 63, 45, 1), "100", "_ 45 145", "100|45|145"},
  };
  context_.Score = 100;
  Visit("frmOperation1", "FOP1_4103", [&](ExerciseWindow& window, Pupil& pupil) {
    for (const auto& c : cases) {
      PoseInShape(window, c.Posed, c.First);
      ExpectHintsComplete(window, pupil, c.Written, c.Completed);
    }
  });
}

TEST_F(AdditionProperties, AWrongAnswerIsToldOnlyWithItsSolution) {
  ExpectWrongToldOnlyWithSolution("frmOperation1", "FOP1_4103", Addition(2, 1, 37, 63, 45, 1), "100 45 154", "= 145");
}

}  // namespace
}  // namespace quorvia
