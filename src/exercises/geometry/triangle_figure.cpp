/*
 * Places the corners of figures with known sides, the base running from the origin along the x
 * axis.
 */
#include "exercises/geometry/triangle_figure.h"

#include <cmath>

namespace quorvia {
std::array<QPointF, 4> QuadrilateralCorners(const std::array<double, 4>& sides, double offset) {
  const auto [a, b, c, d] = sides;
  const double h = std::sqrt(std::max(b * b - offset * offset, 0.0));
  const double p = a - offset;
  const double e = std::hypot(h, p);
  const double alpha = std::acos(std::clamp(p / e, -1.0, 1.0));
  // The diagonal e from B to D splits the corner at B; the law of cosines gives this part, clamped
  // because acos has no value outside -1 to 1.
  const double beta = std::acos(std::clamp((e * e + d * d - c * c) / (2 * e * d), -1.0, 1.0));
  const double theta = alpha + beta;  // the corner at B
  return {QPointF(0, 0), QPointF(a, 0), QPointF(a - d * std::cos(theta), d * std::sin(theta)), QPointF(offset, h)};
}

QPointF TriangleApex(double a, double b, double c) {
  const double x = (a * a + b * b - c * c) / (2 * a);
  return {x, std::sqrt(std::max(b * b - x * x, 0.0))};
}

}  // namespace quorvia
