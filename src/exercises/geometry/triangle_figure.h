#pragma once

#include <QPointF>

#include <array>
#include <vector>

#include "core/random.h"

// Triangles and quadrilaterals drawn from their sides.
namespace quorvia {

// Where the top-left corner D of a quadrilateral ABCD may stand above its base AB = a, as whole offsets from A along
// the base, so that DA = b, CD = c and BC = d close the figure without a corner flatter than 10 degrees. Sides in the
// order a, b, c, d.
std::vector<double> QuadrilateralOffsets(const std::array<double, 4>& sides);

// The corners A, B, C, D of a quadrilateral whose corner D lies `offset` along the base from A.
std::array<QPointF, 4> QuadrilateralCorners(const std::array<double, 4>& sides, double offset);

// The apex of a triangle on the base a, whose other sides from the left and the right end are b and c.
QPointF TriangleApex(double a, double b, double c);

// Sides of a quadrilateral that can be drawn, the longest first, with an offset that suits them.
struct DrawnQuadrilateral {
  std::array<Whole, 4> Sides;
  double Offset;
};
DrawnQuadrilateral MakeQuadrilateral(RandomSource& random);

}  // namespace quorvia
