/*
 * Describes rulers as a straight scale edge with a body of even thickness beside it, and works out
 * their ticks, corners and hit area. MeasuringRuler and StraightRuler only fill in a RulerShape;
 * its methods derive the rest from the edge's direction, so flat and slanted rulers share one
 * calculation. The unit changes the scale alone, through TwipsPerFigure and UnitsPerFigure, and
 * never the shape.
 */
#include "core/geometry/unit_rulers.h"

namespace quorvia {
namespace {

constexpr QSizeF kMeasuringPicture{7560, 4980};
// The flat body's band, and where its ends stand.
constexpr double kFlatTop = 2175;
constexpr double kFlatBottom = 2805;
constexpr double kFlatLeft = 40;
constexpr double kFlatRight = 7520;
// The slanted scale edges, from their upper ends to their lower ones; their bodies stay inside the picture.
constexpr QLineF kFallingEdge{360, 0, 7470, 4500};
constexpr QLineF kRisingEdge{0, 4290, 7260, 0};
constexpr double kSlantedThickness = 560;
constexpr double kBeforeZero = 320;
// Ten centimetres, with a margin of wood before 0 and after 10.
constexpr double kStraightBeforeZero = 240;
// 8400 twips of scale and 240 at each end make a width of 8880.
constexpr QSizeF kStraightPicture{10 * kTwipsPerCentimetre + 2 * kStraightBeforeZero, 660};
// The last tick keeps this far from the end of the edge.
constexpr double kAfterLastTick = 10;

}  // namespace

std::optional<RulerUnit> RulerUnitOf(const QString& symbol) {
  if (symbol == "cm") return RulerUnit::Centimetre;
  if (symbol == "dm") return RulerUnit::Decimetre;
  if (symbol == "mm") return RulerUnit::Millimetre;
  return std::nullopt;
}

QString SymbolOf(RulerUnit unit) {
  switch (unit) {
    case RulerUnit::Decimetre:
      return "dm";
    case RulerUnit::Millimetre:
      return "mm";
    case RulerUnit::Centimetre:
      break;
  }
  return "cm";
}

Whole TwipsPerFigure(RulerUnit unit) {
  return unit == RulerUnit::Decimetre ? 2 * kTwipsPerCentimetre : kTwipsPerCentimetre;
}

Whole UnitsPerFigure(RulerUnit unit) { return unit == RulerUnit::Millimetre ? 10 : 1; }

Whole TwipsPerUnit(RulerUnit unit) { return TwipsPerFigure(unit) / UnitsPerFigure(unit); }

QPointF RulerShape::Across() const {
  // A quarter turn of the edge's direction. With y growing downwards, {1, 0} becomes {0, 1}, so an
  // edge running right has its body below.
  const QPointF along = (Edge.p2() - Edge.p1()) / Edge.length();
  return {-along.y(), along.x()};
}

// pointAt wants a fraction of the whole edge, so the wood before 0 is added first: on the flat
// ruler 840 gives 1160 / 7480 of the edge, at x = 1200.
QPointF RulerShape::OnEdge(double along) const { return Edge.pointAt((BeforeZero + along) / Edge.length()); }

std::array<QPointF, 4> RulerShape::Body() const {
  const QPointF across = Across() * Thickness;
  return {Edge.p1(), Edge.p2(), Edge.p2() + across, Edge.p1() + across};
}

// Splits the offset from the edge's first end into a part along the edge and a part into the body,
// so slanted rulers need no case of their own.
bool RulerShape::IsOnBody(QPointF point) const {
  const QPointF along = (Edge.p2() - Edge.p1()) / Edge.length();
  const QPointF from = point - Edge.p1();
  const double ahead = QPointF::dotProduct(from, along);
  const double inward = QPointF::dotProduct(from, Across());
  return ahead >= 0 && ahead <= Edge.length() && inward >= 0 && inward <= Thickness;
}

// Each figure step has ten small steps; the fifth is longer.
std::vector<RulerTick> RulerShape::Ticks(RulerUnit unit) const {
  const Whole figure_step = TwipsPerFigure(unit);
  const double step = figure_step / 10.0;
  // On the straight ruler this is 8880 - 240 - 10 = 8630. Centimetre steps of 84 then run to i =
  // 102, two small ticks past the figure 10.
  const double room = Edge.length() - BeforeZero - kAfterLastTick;
  std::vector<RulerTick> ticks;
  for (int i = 0; i * step <= room; ++i) {
    RulerTick tick{.Along = i * step};
    if (i % 10 == 0) {
      tick.Length = RulerTick::Size::Figure;
      tick.Figure = i / 10 * UnitsPerFigure(unit);
    } else if (i % 5 == 0) {
      tick.Length = RulerTick::Size::Middle;
    }
    ticks.push_back(tick);
  }
  return ticks;
}

RulerShape MeasuringRuler(int pose) {
  switch (pose) {
    case 2:
      return {kMeasuringPicture, kFallingEdge, kSlantedThickness, kBeforeZero};
    case 3:
      return {kMeasuringPicture, kRisingEdge, kSlantedThickness, kBeforeZero};
    // Pose 1 and any number other than 2 or 3 lie flat.
    default:
      return {kMeasuringPicture, QLineF(kFlatLeft, kFlatTop, kFlatRight, kFlatTop), kFlatBottom - kFlatTop,
              kBeforeZero};
  }
}

RulerShape StraightRuler() {
  return {kStraightPicture, QLineF(0, 0, kStraightPicture.width(), 0), kStraightPicture.height(), kStraightBeforeZero};
}

}  // namespace quorvia
