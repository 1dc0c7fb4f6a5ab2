#pragma once

#include <QPointF>

#include <array>

#include "generators/geometry/quadrilateral.h"

// Triangles and quadrilaterals drawn from their sides.
namespace quorvia {

// The corners A, B, C, D of a quadrilateral whose corner D lies `offset` along the base from A.
std::array<QPointF, 4> QuadrilateralCorners(const std::array<double, 4>& sides, double offset);

// The apex of a triangle on the base a, whose other sides from the left and the right end are b and c.
QPointF TriangleApex(double a, double b, double c);

}  // namespace quorvia
