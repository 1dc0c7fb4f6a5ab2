#include "services/answers/boxes/fields.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr auto kWindow = "frmNgang";
const Problem kThirtyPlusTwelve{.Operand1 = 30, .Operand2 = 12};

class Frame : public ExerciseFixture {};

TEST_F(Frame, OnlyTheFirstCheckOfAProblemScores) {
  context_.ButtonsOnNewProblem = false;
  Visit(kWindow, "2109", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(kThirtyPlusTwelve);
    pupil.Click(Command::Check);
    EXPECT_EQ(context_.CheckCount, 0) << "an empty answer is not checked";
    pupil.Type("42");
    pupil.Click(Command::Check);
    pupil.Click(Command::Check);
    EXPECT_EQ(context_.Score, 5);
    EXPECT_EQ(context_.RightStreak, 1);

    window.Pose(kThirtyPlusTwelve);
    pupil.Type("43");
    pupil.Click(Command::Check);
    pupil.Click(Command::Redo);
    pupil.Type("42");
    pupil.Click(Command::Check);
    EXPECT_TRUE(context_.LastCheckResult);
    EXPECT_EQ(context_.Score, 5);
    EXPECT_EQ(context_.RightStreak, 0);
  });
}

TEST_F(Frame, AWrongCheckShowsTheSolutionLocksTypingAndDisablesCheckAndHint) {
  Visit(kWindow, "2109", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(kThirtyPlusTwelve);
    pupil.Type("4");
    pupil.Click(Command::Check);
    EXPECT_THAT(Texts(window), Contains("42"));
    pupil.Type("2");
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "4|");

    pupil.Click(Command::Redo);
    EXPECT_THAT(Texts(window), Not(Contains("42")));
    pupil.Type("42");
    pupil.Click(Command::Check);
    EXPECT_EQ(Boxes(window), "4|2");
    EXPECT_EQ(context_.CheckCount, 1);

    context_.Settings.ShowSolution = false;
    window.Pose(kThirtyPlusTwelve);
    pupil.Type("1");
    pupil.Click(Command::Check);
    EXPECT_THAT(Texts(window), Not(Contains("42")));
  });
}

TEST_F(Frame, HintsCostWhileThereIsAScoreAndAnUncheckedAnswerIsGradedAtNext) {
  context_.Score = 1;
  Visit(kWindow, "2109", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(kThirtyPlusTwelve);
    pupil.Click(Command::Hint);
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "4|2");
    EXPECT_EQ(context_.Score, 0);
    pupil.Click(Command::Next);
    EXPECT_EQ(context_.Score, 5);
  });
}

TEST_F(Frame, TheSixthRightAnswerEarnsARewardAndEveryFifthProblemAsksToGoOn) {
  Visit(kWindow, "2109", [&](ExerciseWindow& window, Pupil& pupil) {
    for (int problem = 1; problem <= 10; ++problem) {
      window.CurrentAnswer()->Demonstrate(pupil, Attempt::Right);
      pupil.Click(Command::Check);
      popups_.append(QString::number(problem));
      pupil.Click(Command::Next);
    }
  });
  EXPECT_EQ(popups_.join(' '), "1 2 3 4 5 Dialog frmThuong 6 7 8 9 10 Dialog");
}

TEST_F(Frame, TellsHowItEnded) {
  EXPECT_EQ(Visit(kWindow, "2109", [](ExerciseWindow&, Pupil& pupil) { pupil.Click(Command::Close); }),
            WindowEnd::Closed);
  continue_button_ = "cmdKhong";
  context_.Settings.ProblemLimit = 0;
  EXPECT_EQ(Visit(kWindow, "2109", [](ExerciseWindow&, Pupil& pupil) { pupil.Click(Command::Next); }),
            WindowEnd::Declined);
  Visit(kWindow, "2109", [](ExerciseWindow&, Pupil& pupil) { pupil.Click("imgClose"); });
  EXPECT_TRUE(program_.Room().Display.IsExiting());
}

TEST_F(Frame, FieldsAreEditedLikeLinesOfText) {
  StageWindow window(program_.Room().Display, "fields");
  Fields fields;
  fields.AddBox(window.Stage(), {}, {.Expected = "123", .MaxLength = 3});
  fields.AddBox(window.Stage(), {}, {.Expected = "x", .Accepts = "+-x:", .TranslatesSigns = true});
  fields.KeypadKey("1a3");
  fields.ControlKey(Qt::Key_Left);
  fields.KeypadKey("2*");
  EXPECT_TRUE(fields.Mark());
  fields.ControlKey(Qt::Key_Left);
  fields.ControlKey(Qt::Key_Backspace);
  EXPECT_EQ(fields.Box(0).Text(), "12");
}

TEST_F(Frame, TheLayoutCheckSeesEachKindOfFault) {
  Visit(kWindow, "2109", [](ExerciseWindow& window, Pupil&) {
    Item& board = window.Frame().Board();
    board.Add<Label>("một", TextStyle{}, QPointF(-500, 1000));
    board.Add<Label>("hai", TextStyle{}, QPointF(1000, 4600));
    board.Add<Label>("ba mươi ba", TextStyle{}, QRectF(3000, 900, 200, 200));
    board.Add<PictureItem>("Khac/none.gif");
    const std::string faults = robot::LayoutFaults(window).join('\n').toStdString();
    for (const char* fault : {"outside the board: text \"một\"", "and text \"hai\"", "cut off", "not found"}) {
      EXPECT_THAT(faults, HasSubstr(fault));
    }
  });
}

}  // namespace
}  // namespace quorvia
