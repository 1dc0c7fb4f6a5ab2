/*
 * Tests an exercise in which a pupil marks the midpoint of a segment, first through the geometry
 * of MidpointFigure alone and then through the window. The geometry tests build a figure from a
 * placement, a unit and a half length, and compare its points or the marks that presses give. The
 * window tests describe a problem with Asked, pose it, click at offsets from Junction and read the
 * verdict. Junction works the midpoint out from the same problem fields, so its offsets hold only
 * while that problem is the one posed.
 */
#include "exercises/drawing/midpoint_marking.h"
#include "services/frame/exercise_window.h"
#include "services/palette.h"
#include "services/windows/button.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

constexpr auto kCm = RulerUnit::Centimetre;
constexpr auto kDm = RulerUnit::Decimetre;
using enum SegmentPlacement;

TEST(Midpoints, StandWhereTheHalvesOfEachPlacementMeet) {
  const MidpointFigure long_level = MidpointFigure::Of(Level, kCm, 5);
  EXPECT_EQ(long_level.Start, QPointF(500, 2970));
  EXPECT_EQ(long_level.Junction, QPointF(4700, 2970));
  EXPECT_EQ(long_level.End, QPointF(8900, 2970));
  const MidpointFigure decimetres = MidpointFigure::Of(Level, kDm, 2);
  // The scale depends on the unit: two halves of 2 dm span 6720, or 1680 a decimetre, while two of
  // 5 cm span 8400 above, or 840 a centimetre.
  EXPECT_EQ(decimetres.Start.x(), 2000);
  EXPECT_EQ(decimetres.End.x(), 8720);
  const MidpointFigure falling = MidpointFigure::Of(Falling, kCm, 1);
  // The points of a slanted segment are given here as rounded whole numbers, hence the tolerance
  // of 1.
  EXPECT_NEAR(falling.Junction.x(), 2380, 1);
  EXPECT_NEAR(falling.Junction.y(), 1492, 1);
  EXPECT_NEAR(falling.End.x(), 3109, 1);
  EXPECT_NEAR(falling.End.y(), 1980, 1);
  const MidpointFigure rising = MidpointFigure::Of(Rising, kCm, 5);
  EXPECT_NEAR(rising.Junction.x(), 4773, 1);
  EXPECT_NEAR(rising.Junction.y(), 2966, 1);
  EXPECT_NEAR(rising.End.x(), 8401, 1);
  // Y grows downwards, so a rising segment ends at a smaller y than its junction, 857 against
  // 2966.
  EXPECT_NEAR(rising.End.y(), 857, 1);
}

struct Press {
  SegmentPlacement Placement;
  double Along;  // from the junction towards the end, negative towards the start
  // Positive is a quarter turn clockwise on the board from the direction of Along, which is below
  // a level segment.
  double Across;
  // Whether the mark lands on the junction itself instead of staying where the press was.
  bool Snaps;
  // Judged on the mark after snapping, not on the press: {Rising, 45, 20} lies about 49 away but
  // snaps, so it is right.
  bool IsRight;
};

TEST(Midpoints, APressSnapsOntoTheJunctionNearItAndIsRightWithinFortyTwo) {
  // The slanted placements snap from farther off than the level one: 30 along snaps on Rising and
  // Falling, while -30 on Level stays put and is right only by being within 42.
  const Press presses[] = {
      {Level, 0, 0, true, true},      {Level, -30, 0, false, true}, {Level, 43, 0, false, false},
      {Level, 15, 10, true, true},    {Level, 0, -42, false, true}, {Rising, 30, 0, true, true},
      {Rising, -55, 0, false, false}, {Falling, 30, 0, true, true}, {Falling, -55, 0, false, false},
      {Falling, 0, 48, true, true},   {Rising, 45, 20, true, true},
  };
  for (const Press& press : presses) {
    const MidpointFigure figure = MidpointFigure::Of(press.Placement, kCm, 3);
    // Dividing by the length leaves a unit vector, so the offsets of a Press are distances on the
    // board whatever the slant.
    const QPointF along = (figure.End - figure.Start) / QLineF(figure.Start, figure.End).length();
    const QPointF across(-along.y(), along.x());
    const QPointF pressed = figure.Junction + along * press.Along + across * press.Across;
    const QPointF mark = figure.MarkFor(pressed);
    const std::string what = std::to_string(static_cast<int>(press.Placement)) + " at " + std::to_string(press.Along) +
                             ", " + std::to_string(press.Across);
    EXPECT_EQ(mark == figure.Junction, press.Snaps) << what;
    EXPECT_EQ(figure.IsOnMidpoint(mark), press.IsRight) << what;
  }
}

Problem Asked(const QString& unit, Whole half, Whole placement) {
  // The half length travels in QuestionType and the placement in ProblemKind, as the number that
  // Junction casts to SegmentPlacement.
  return {.QuestionType = half, .ProblemKind = placement, .MeasureUnitSymbol = unit};
}

class MidpointWindow : public ExerciseFixture {
 protected:
  static QPointF Junction(const Problem& problem) {
    return MidpointFigure::Of(static_cast<SegmentPlacement>(problem.ProblemKind),
                              RulerUnitOf(problem.MeasureUnitSymbol).value(), problem.QuestionType)
        .Junction;
  }
};

TEST_F(MidpointWindow, JudgesTheMarkAndLetsAHintOrARedoChangeIt) {
  context_.ButtonsOnNewProblem = true;
  Visit("frmDoveTrungDiem", "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const Problem level = Asked("dm", 2, 2);
    window.Pose(level);
    const auto pic = [&]() -> Item& { return *window.Find("Pic"); };
    // A check with no mark gives no verdict and leaves the problem open, so the presses below
    // still count.
    EXPECT_EQ(Verdict(pupil), std::nullopt) << "nothing marked";
    pupil.Click(pic(), Junction(level) + QPointF(300, 0));
    // The junction is at x 5360, midway between 2000 and 8720, so this mark at 5380 is within 42
    // and right whether or not it snaps.
    pupil.Click(pic(), Junction(level) + QPointF(20, 0));  // the mark moves
    EXPECT_EQ(PaintedColour(window, pic(), Junction(level)), colour::kRed) << "a mark not yet judged";
    EXPECT_EQ(Verdict(pupil), true);
    EXPECT_EQ(PaintedColour(window, pic(), Junction(level)), palette::kRight.OnBoard) << "a right mark turns green";

    const Problem rising = Asked("cm", 4, 1);
    window.Pose(rising);
    pupil.Click(pic(), Junction(rising) + QPointF(0, 300));
    EXPECT_EQ(Verdict(pupil), false);
    // A press 300 away is too far to snap, so the wrong mark is looked for where the pupil
    // pressed.
    EXPECT_EQ(PaintedColour(window, pic(), Junction(rising) + QPointF(0, 300)), palette::kWrong.OnBoard)
        << "a wrong mark turns red";
    EXPECT_FALSE(window.Frame().FindButton(Command::Check)->IsEnabled());
    pupil.Click(Command::Redo);
    EXPECT_TRUE(window.Frame().FindButton(Command::Check)->IsEnabled()) << "a redo gives back check and hint";
    pupil.Click(pic(), Junction(rising));
    pupil.Click(*window.Find("btnClick(1)"));
    // With the eraser chosen, a press about 212 from the mark still takes it.
    pupil.Click(pic(), Junction(rising) + QPointF(150, 150));
    EXPECT_EQ(Verdict(pupil), std::nullopt) << "the eraser took the mark";
    pupil.Click(Command::Hint);
    pupil.Click(pic(), Junction(rising) + QPointF(0, 500));  // no mark after the hint
    // Had the press 500 below moved or erased the hint's mark, this would not be true.
    EXPECT_EQ(Verdict(pupil), true);
  });
}

}  // namespace
}  // namespace quorvia

namespace quorvia {
namespace {

constexpr double kInstructionPoints = 19;

// The letters of the ends, of a mark beside the midpoint and of the midpoint shown as the solution, on every placement
// of the shortest and the longest segments, at the instruction's size and clear of the segment, the ruler and each
// other.
TEST_F(MidpointWindow, LettersReadClearOfTheSegmentAndEachOther) {
  Visit("frmDoveTrungDiem", "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const Whole placement : {0, 1, 2}) {
      // Only the first pair spells out its type; the bare braces after it convert to that type.
      for (const auto& [unit, half] : {std::pair{"cm", 1}, {"cm", 5}, {"dm", 2}, {"mm", 5}}) {
        const Problem problem = Asked(unit, half, placement);
        const QString what = QString("%1 %2 %3").arg(placement).arg(unit).arg(half);
        window.Pose(problem);
        ExpectReadableLetters(window, kInstructionPoints, what + " fresh");
        // At 120 from the junction the mark neither snaps nor counts as right on any placement, so
        // the check fails and brings up the solution, whose letter must then fit close beside the
        // mark's.
        pupil.Click(*window.Find("Pic"), Junction(problem) + QPointF(-120, 0));
        EXPECT_EQ(Verdict(pupil), false) << what.toStdString();
        ExpectReadableLetters(window, kInstructionPoints, what + " with its solution");
      }
    }
  });
}

}  // namespace
}  // namespace quorvia
