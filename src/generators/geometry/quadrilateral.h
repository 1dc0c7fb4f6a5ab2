#pragma once

#include <array>
#include <vector>

#include "core/random.h"

// Quadrilaterals that can be drawn from their four sides.
namespace quorvia {

// Where the top-left corner D of a quadrilateral ABCD may stand above its base AB = a, as whole offsets from A along
// the base, so that DA = b, CD = c and BC = d close the figure without a corner flatter than 10 degrees. Sides in the
// order a, b, c, d.
std::vector<double> QuadrilateralOffsets(const std::array<double, 4>& sides);

// Sides of a quadrilateral that can be drawn, the longest first, with an offset that suits them.
struct DrawnQuadrilateral {
  std::array<Whole, 4> Sides;
  double Offset;
};
DrawnQuadrilateral MakeQuadrilateral(RandomSource& random);

}  // namespace quorvia
