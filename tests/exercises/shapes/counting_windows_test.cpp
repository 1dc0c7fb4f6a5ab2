#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using CountingWindows = ExerciseFixture;

Problem Drawing(Whole kind, Whole drawing) {
  Problem problem;
  problem.FractionDenominator = kind;
  problem.ProblemVariant = drawing;
  return problem;
}

Problem Picture(Whole points, Whole version) {
  Problem problem;
  problem.NumberLimit = points;
  problem.QuestionType = version;
  return problem;
}

bool IsShown(const ExerciseWindow& window, const QString& name) {
  const QList<QGraphicsItem*> items = window.scene()->items();
  return std::ranges::any_of(items, [&](const QGraphicsItem* item) {
    const auto* object = item->toGraphicsObject();
    return object && object->objectName() == name && item->isVisible();
  });
}

// Squares are not rectangles; a zero before a count changes nothing.
TEST_F(CountingWindows, JudgeTheCountOfTheAskedFigures) {
  ExpectVerdicts("frmDemHinhYC", {
                                     {Drawing(1, 2), "13"},
                                     {Drawing(1, 2), "18", false},
                                     {Drawing(2, 2), "05"},
                                     {Drawing(3, 4), "8"},
                                     {Drawing(3, 4), "7", false},
                                     {Drawing(1, 18), "9"},
                                     {Drawing(4, 18), "8"},
                                     {Drawing(4, 3), "3", false},
                                 });
}

// An empty box counts as none.
TEST_F(CountingWindows, JudgeThePointsAndTheSegmentsBoxByBox) {
  ExpectVerdicts("frmDemDiemDT", {
                                     {Picture(5, 3), "5|8"},
                                     {Picture(5, 3), "5|12", false},
                                     {Picture(8, 1), "8|14"},
                                     {Picture(6, 3), "6|11"},
                                     {Picture(7, 2), "7|", false},
                                     {Picture(3, 1), "|3", false},
                                 });
}

TEST_F(CountingWindows, HintListsTheFiguresOrWritesTheirCount) {
  Visit("frmDemHinhYC", "1132", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Drawing(1, 2));
    pupil.Click(Command::Hint);
    EXPECT_TRUE(IsShown(window, "Shape1"));
    EXPECT_EQ(Boxes(window), QString());
    EXPECT_TRUE(Check(pupil, "13"));

    window.Pose(Drawing(1, 18));
    pupil.Click(Command::Hint);
    EXPECT_FALSE(IsShown(window, "Shape1"));
    EXPECT_EQ(Boxes(window), "9");

    // A wrong check shows the list and the count; redo takes both away.
    window.Pose(Drawing(3, 1));
    EXPECT_FALSE(Check(pupil, "5"));
    EXPECT_TRUE(IsShown(window, "Shape1"));
    EXPECT_TRUE(IsShown(window, "lbldaCheck"));
    pupil.Click(Command::Redo);
    EXPECT_FALSE(IsShown(window, "Shape1"));
    EXPECT_EQ(Boxes(window), QString());
  });
}

TEST_F(CountingWindows, ACountIsCorrectedWithBackspaceOrTheEraseKey) {
  Visit("frmDemHinhYC", "1132", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Drawing(1, 2));
    pupil.Type("123");
    EXPECT_EQ(Boxes(window), "12");
    pupil.Press(Qt::Key_Backspace);
    EXPECT_EQ(Boxes(window), QString());
    pupil.ClickKeypad("1");
    pupil.ClickKeypad("2");
    pupil.ClickKeypad("3");
    EXPECT_EQ(Boxes(window), "12");
    pupil.ClickKeypad(kEraseKey);
    EXPECT_EQ(Boxes(window), QString());
  });
  Visit("frmDemDiemDT", "1232", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Picture(5, 4));
    // The hint fills the current box and moves on; only the wrong box shows its count after a check.
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "5|");
    pupil.Type("10");
    EXPECT_FALSE(Check(pupil));
    EXPECT_FALSE(IsShown(window, "lblDAdiem"));
    EXPECT_TRUE(IsShown(window, "lblDAdoanthang"));
  });
}

}  // namespace
}  // namespace quorvia
