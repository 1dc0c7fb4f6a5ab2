/*
 * Pins down the rulers' outlines and scales in numbers, then plays pointer input into a
 * SketchedLine. The ruler tests build shapes by pose, ask them for edge points and ticks, and
 * compare these with fixed coordinates. The line test runs a table of presses, each row on a new
 * line, and checks the stage and second point that remain. Coordinates grow downwards, so a larger
 * y is lower in the picture.
 */
#include "core/geometry/sketched_line.h"
#include "core/geometry/unit_rulers.h"
#include "support/testing.h"

namespace quorvia {
namespace {

double Distance(QPointF a, QPointF b) { return QLineF(a, b).length(); }

TEST(UnitRulers, LieInTheirPicturesWithTheEdgesThatMarkingCountsOn) {
  const RulerShape flat = MeasuringRuler(1);
  const RulerShape falling = MeasuringRuler(2);
  const RulerShape rising = MeasuringRuler(3);
  EXPECT_EQ(flat.Edge.y1(), 2175);
  // The flat body is 2805 - 2175 = 630 thick.
  EXPECT_EQ(flat.Edge.y1() + flat.Thickness, 2805);
  EXPECT_EQ(falling.Edge, QLineF(360, 0, 7470, 4500));
  EXPECT_EQ(rising.Edge, QLineF(0, 4290, 7260, 0));
  for (const RulerShape& ruler : {flat, falling, rising, StraightRuler()}) {
    for (const QPointF corner : ruler.Body()) {
      // A corner may lie up to half a unit outside the picture and still pass.
      EXPECT_TRUE(QRectF({}, ruler.Picture).adjusted(-0.5, -0.5, 0.5, 0.5).contains(corner))
          << corner.x() << ", " << corner.y();
    }
  }
  EXPECT_EQ(flat.Picture, QSizeF(7560, 4980));
  // QLineF counts angles counter-clockwise from the right, so a falling edge comes out just under
  // a full turn: its slope is 4500 / 7110, or 32.33 degrees.
  EXPECT_NEAR(falling.Edge.angle(), 360 - 32.33, 0.01) << "falling to the right";
  EXPECT_NEAR(rising.Edge.angle(), 30.58, 0.01);
  // The body lies below the edge, and the far side of the edge is clear.
  EXPECT_TRUE(flat.IsOnBody({3000, 2500}));
  // The body spans y 2175 to 2805 here, so 2100 is above it and 2900 below.
  EXPECT_FALSE(flat.IsOnBody({3000, 2100}));
  EXPECT_FALSE(flat.IsOnBody({3000, 2900}));
  // Across points from the edge into the body: a step along it lands on the ruler, a step against
  // it leaves it.
  EXPECT_TRUE(falling.IsOnBody(falling.OnEdge(2000) + falling.Across() * 300));
  EXPECT_FALSE(falling.IsOnBody(falling.OnEdge(2000) - falling.Across() * 30));
  EXPECT_TRUE(rising.IsOnBody(rising.OnEdge(2000) + rising.Across() * 300));
  EXPECT_GT(rising.Across().y(), 0);
  EXPECT_GT(falling.Across().y(), 0);
}

struct Scale {
  RulerUnit Unit;
  int Pose;  // 0 for the straight ruler
  // The number at the scale's last figure; its first is 0.
  Whole LastFigure;
  // Twips from one figure to the next, not from one unit to the next.
  double FigureStep;
};

TEST(UnitRulers, NumberTheirScalesAtEightHundredAndFortyTwipsACentimetre) {
  // On the millimetre scale of pose 1 a figure stands every 840 twips, which is 10 units of 84, so
  // the figure at index 8 lies at 6720 and reads 80.
  const Scale scales[] = {
      {RulerUnit::Centimetre, 1, 8, 840}, {RulerUnit::Decimetre, 1, 4, 1680},   {RulerUnit::Millimetre, 1, 80, 840},
      {RulerUnit::Centimetre, 2, 9, 840}, {RulerUnit::Millimetre, 3, 90, 840},  {RulerUnit::Centimetre, 0, 10, 840},
      {RulerUnit::Decimetre, 0, 5, 1680}, {RulerUnit::Millimetre, 0, 100, 840},
  };
  for (const Scale& scale : scales) {
    const RulerShape ruler = scale.Pose == 0 ? StraightRuler() : MeasuringRuler(scale.Pose);
    const std::vector<RulerTick> ticks = ruler.Ticks(scale.Unit);
    // These point into ticks, which stays unchanged until the round ends.
    std::vector<const RulerTick*> figures;
    for (const RulerTick& tick : ticks) {
      // Asks whether the tick has a figure, not what it is, so the 0 at the start counts.
      if (tick.Figure) figures.push_back(&tick);
    }
    // Ends the test here, as back() on an empty vector is undefined.
    ASSERT_FALSE(figures.empty());
    EXPECT_EQ(*figures.back()->Figure, scale.LastFigure) << SymbolOf(scale.Unit).toStdString() << " " << scale.Pose;
    for (int i = 0; i < std::ssize(figures); ++i) {
      EXPECT_DOUBLE_EQ(figures[i]->Along, i * scale.FigureStep);
      EXPECT_EQ(*figures[i]->Figure, i * UnitsPerFigure(scale.Unit));
    }
    // Ten small steps to a figure, the fifth longer; v + 1 centimetres of the ruler are (v + 1) x 840 twips long.
    EXPECT_DOUBLE_EQ(ticks[1].Along, scale.FigureStep / 10);
    EXPECT_EQ(ticks[5].Length, RulerTick::Size::Middle);
    // Along is measured on the edge itself, so a sloping ruler keeps the same length as a flat
    // one.
    EXPECT_NEAR(Distance(ruler.OnEdge(0), ruler.OnEdge(3 * 840)), 3 * 840, 1e-9);
  }
  EXPECT_EQ(StraightRuler().OnEdge(0), QPointF(240, 0));
  EXPECT_EQ(MeasuringRuler(1).OnEdge(0), QPointF(360, 2175));
  EXPECT_EQ(TwipsPerUnit(RulerUnit::Millimetre), 84);
  EXPECT_EQ(TwipsPerUnit(RulerUnit::Decimetre), 1680);
  EXPECT_EQ(RulerUnitOf("km"), std::nullopt);
}

struct Stroke {
  const char* What;
  std::vector<std::pair<char, QPointF>> Presses;  // 'p' pencil, 'e' eraser, 'm' move, 'c' cancel
  SketchedLine::Stage Ends;
  // Left out where no second point may remain, as after a dropped line.
  std::optional<QPointF> Second = {};
};

TEST(SketchedLine, FollowsThePointerFromItsFirstPointAndEndsLevel) {
  const QPointF a{1000, 3000};
  // In the first row the second press, on the point, starts the line and the third ends it; 3050
  // is within 70 of the level, so the end is set to y 3000.
  const std::vector<Stroke> strokes = {
      {"a press, a press on it and a press beside",
       {{'p', a}, {'p', a}, {'p', {4000, 3050}}},
       SketchedLine::Stage::Finished,
       QPointF(4000, 3000)},
      {"right to left",
       {{'p', a}, {'p', a + QPointF(50, 40)}, {'p', {200, 2930}}},
       SketchedLine::Stage::Finished,
       QPointF(200, 3000)},
      {"a second press more than 70 off the level drops only the line",
       {{'p', a}, {'p', a}, {'p', {4000, 3071}}},
       SketchedLine::Stage::OnePoint},
      {"a press away from the point starts nothing", {{'p', a}, {'p', {2000, 3000}}}, SketchedLine::Stage::OnePoint},
      {"a move out of the band drops the line", {{'p', a}, {'p', a}, {'m', {20, 3000}}}, SketchedLine::Stage::OnePoint},
      {"a cancel keeps the point", {{'p', a}, {'p', a}, {'c', {}}}, SketchedLine::Stage::OnePoint},
      {"no third point",
       {{'p', a}, {'p', a}, {'p', {4000, 3000}}, {'p', {6000, 3000}}},
       SketchedLine::Stage::Finished,
       QPointF(4000, 3000)},
      {"the eraser takes a lone point", {{'p', a}, {'e', a + QPointF(100, 90)}}, SketchedLine::Stage::Empty},
      {"the eraser misses beside it", {{'p', a}, {'e', a + QPointF(120, 0)}}, SketchedLine::Stage::OnePoint},
      {"the eraser takes the line anywhere along it",
       {{'p', a}, {'p', a}, {'p', {4000, 3000}}, {'e', {2500, 3090}}},
       SketchedLine::Stage::Empty},
      {"but not off its band",
       {{'p', a}, {'p', a}, {'p', {4000, 3000}}, {'e', {2500, 3110}}},
       SketchedLine::Stage::Finished,
       QPointF(4000, 3000)},
  };
  for (const Stroke& stroke : strokes) {
    // The area begins at x 30, which is why the move to x 20 leaves it.
    SketchedLine line(QRectF(30, 30, 9260, 5750));
    for (const auto& [how, at] : stroke.Presses) {
      if (how == 'p') line.PressWithPencil(at);
      if (how == 'e') line.PressWithEraser(at);
      if (how == 'm') line.Move(at);
      if (how == 'c') line.Cancel();
    }
    EXPECT_EQ(line.Now(), stroke.Ends) << stroke.What;
    EXPECT_EQ(line.Second(), stroke.Second) << stroke.What;
  }
}

}  // namespace
}  // namespace quorvia
