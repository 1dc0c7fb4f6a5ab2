/*
 * Finds where the corner D can stand so that four given sides close, and draws random sides until
 * some offset suits them. D lies on the circle of radius b around A, and the diagonal BD splits
 * the figure into two triangles whose angles at B are tested.
 */
#include "generators/geometry/quadrilateral.h"

#include <cmath>

#include "generators/geometry/figure_sizes.h"

namespace quorvia {
namespace {

constexpr double kFlattestCorner = 10;
constexpr double kWidestCorner = 170;
constexpr int kMostDraws = 10000;

}  // namespace

std::vector<double> QuadrilateralOffsets(const std::array<double, 4>& sides) {
  const auto [a, b, c, d] = sides;
  std::vector<double> offsets;
  if (a <= 0 || b <= 0 || c <= 0 || d <= 0) return offsets;
  // The square of BD is a*a + b*b - 2ax, and BD must lie between |c - d| and c + d; solved for x,
  // this gives both ends.
  const double low = std::max<double>(0, RoundUp((a * a + b * b - (c + d) * (c + d)) / (2 * a)));
  const double high = std::min<double>(b, std::floor((a * a + b * b - (c - d) * (c - d)) / (2 * a)));
  for (double x = low; x <= high; ++x) {
    const double h = std::sqrt(std::max(b * b - x * x, 0.0));
    if (h <= 0) continue;
    const double p = a - x;
    const double e = std::hypot(h, p);
    const double k = (e * e + d * d - c * c) / (2 * e * d);
    if (k < -1 || k >= 1) continue;
    const std::optional<double> alpha = ArcCosDegrees(p / e);
    const std::optional<double> beta = ArcCosDegrees(k);
    if (alpha && beta && *beta > kFlattestCorner && *alpha + *beta < kWidestCorner) offsets.push_back(x);
  }
  return offsets;
}

DrawnQuadrilateral MakeQuadrilateral(RandomSource& random) {
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const std::array<Whole, 4> sides = MakeQuadrilateralSides(random);
    const std::vector<double> offsets =
        QuadrilateralOffsets({static_cast<double>(sides[0]), static_cast<double>(sides[1]),
                              static_cast<double>(sides[2]), static_cast<double>(sides[3])});
    if (!offsets.empty()) return {sides, random.RandomItem(offsets)};
  }
  // For these sides the offset 0 passes, so the list has a front.
  return {{10, 8, 6, 8}, QuadrilateralOffsets({10, 8, 6, 8}).front()};
}

}  // namespace quorvia
