/*
 * Lays out a segment as two stretches meeting at a junction, and measures marks against that
 * junction. The figure is built first from placement, unit and steps; snapping and judging then
 * use its stored junction, so a snapped mark lies at distance zero and passes.
 */
#include "exercises/drawing/midpoint_marking.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace quorvia {
namespace {

// The angles of the slanted placements, with pi taken as 3.14 as the figures were first drawn.
constexpr double kFalling = 33 * 3.14 / 180;
constexpr double kRising = 3.14 / 6;
constexpr QPointF kFallingStart{1650, 1005};
constexpr QPointF kRisingStart{1140, 5070};
constexpr double kLevelY = 2970;
constexpr double kMostOff = 42;

// Longer segments start further left; after the clamp in Of, only 1 reaches the default.
double LevelStart(Whole steps) {
  switch (steps) {
    case 5:
      return 500;
    case 4:
      return 1500;
    case 3:
    case 2:
      return 2000;
    default:
      return 4000;
  }
}

}  // namespace

MidpointFigure MidpointFigure::Of(SegmentPlacement placement, RulerUnit unit, Whole steps) {
  // Bounds the length before it is used: 3 decimetre steps become 2.
  steps = std::clamp<Whole>(steps, 1, MostSteps(unit));
  const double b = static_cast<double>(steps * TwipsPerFigure(unit));
  MidpointFigure figure{.Placement = placement};
  switch (placement) {
    case SegmentPlacement::Falling: {
      // Added twice, so the junction lies exactly midway.
      const QPointF half(b * std::cos(kFalling) + 25, b * std::sin(kFalling) + 30);
      figure.Start = kFallingStart;
      figure.Junction = figure.Start + half;
      figure.End = figure.Junction + half;
      break;
    }
    case SegmentPlacement::Rising:
      figure.Start = kRisingStart;
      // Scene y grows downwards, so subtracting the sine makes the line climb.
      figure.Junction = figure.Start + QPointF(b * std::cos(kRising) - 5, -b * std::sin(kRising) - 5);
      figure.End = figure.Junction + QPointF(b * std::cos(kRising) - 10, -b * std::sin(kRising) - 10);
      break;
    case SegmentPlacement::Level:
      figure.Start = {LevelStart(steps), kLevelY};
      figure.Junction = figure.Start + QPointF(b, 0);
      figure.End = figure.Junction + QPointF(b, 0);
      break;
  }
  return figure;
}

QPointF MidpointFigure::MarkFor(QPointF pressed) const {
  return QLineF(pressed, Junction).length() <= SnapReach() ? Junction : pressed;
}

bool MidpointFigure::IsOnMidpoint(QPointF mark) const {
  // Rounded before comparing: 42.4 off passes as 42, 42.6 fails as 43.
  return std::nearbyint(QLineF(mark, Junction).length()) <= kMostOff;
}

Whole MostSteps(RulerUnit unit) { return unit == RulerUnit::Decimetre ? 2 : 5; }

}  // namespace quorvia
