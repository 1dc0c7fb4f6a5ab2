#include "core/geometry/plane_figures.h"

#include <cmath>

namespace quorvia {
namespace {

// The sine at C of each triangle's hypotenuse: its upright leg over the hypotenuse.
constexpr float kHypotenuseSine[] = {0.5812382F, 0.5360081F};

// The bands of the large figure, from the outline inwards and outwards in twips, or in sines at C for the
// hypotenuse.
constexpr double kLegBand[] = {2005, 2200};
constexpr double kBaseBand[] = {3845, 4055};
constexpr double kHypotenuseBand[] = {0.54571, 0.7};
constexpr double kLeftBand[] = {2005, 2300};
constexpr double kTopBand[] = {1440, 1790};
constexpr double kBottomBand[] = {4640, 5040};
constexpr double kRightBand[] = {5340, 5620};
constexpr long long kRingBand[] = {1300, 1800};

template <typename T>
bool Within(double value, const T (&band)[2]) {
  return value >= band[0] && value <= band[1];
}

}  // namespace

PlaneFigure PlaneFigure::Of(PlaneFigureKind kind, FigureScale scale) {
  const bool placing = scale == FigureScale::Placing;
  const QPointF a = placing ? QPointF(2160, 1640) : QPointF(1320, 1640);
  PlaneFigure figure{.Kind = kind};
  figure.A = a;
  figure.B = a + QPointF(0, placing ? 2400 : 1600);
  figure.C = {placing ? 5520.0 : 3840.0, figure.B.y()};
  figure.Square = QRectF(a, placing ? QPointF(5520, 4840) : QPointF(3000, 3240));
  figure.Centre = placing ? QPointF(3820, 3220) : QPointF(2140, 2410);
  figure.Radius = placing ? 1600 : 840;
  figure.HypotenuseSine = kHypotenuseSine[placing ? 0 : 1];
  return figure;
}

double PlaneFigure::SineAtC(QPointF point) const {
  // In single precision, as the inside test's bound is given.
  const float rise = static_cast<float>(std::abs(B.y() - point.y()));
  const float distance = static_cast<float>(QLineF(point, C).length());
  return distance == 0 ? 0 : rise / distance;
}

bool PlaneFigure::Contains(QPointF point) const {
  const double x = point.x();
  const double y = point.y();
  switch (Kind) {
    case PlaneFigureKind::Triangle: {
      return x > A.x() && x < C.x() && y < B.y() && static_cast<float>(SineAtC(point)) <= HypotenuseSine;
    }
    case PlaneFigureKind::Square:
      return x > Square.left() && x < Square.right() && y > Square.top() && y < Square.bottom();
    case PlaneFigureKind::Circle:
      return RoundedDistance(point, Centre) < std::llround(Radius);
  }
  return false;
}

bool IsPlaneFigureKind(long long number) { return number >= 1 && number <= 3; }

bool IsNearOutline(const PlaneFigure& figure, QPointF point) {
  const double x = point.x();
  const double y = point.y();
  switch (figure.Kind) {
    case PlaneFigureKind::Triangle:
      return Within(x, kLegBand) || Within(y, kBaseBand) || Within(figure.SineAtC(point), kHypotenuseBand);
    case PlaneFigureKind::Square:
      return Within(x, kLeftBand) || Within(y, kTopBand) || Within(y, kBottomBand) || Within(x, kRightBand);
    case PlaneFigureKind::Circle: {
      const long long distance = RoundedDistance(point, figure.Centre);
      return distance >= kRingBand[0] && distance <= kRingBand[1];
    }
  }
  return false;
}

long long RoundedDistance(QPointF point, QPointF centre) {
  return std::llrint(QLineF(point, centre).length());  // the default rounding takes halves to the even neighbour
}

}  // namespace quorvia
