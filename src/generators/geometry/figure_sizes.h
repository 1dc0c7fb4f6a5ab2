#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/number_text.h"
#include "core/random.h"

// The sizes of the figures whose perimeter, area or volume is asked.
namespace quorvia {

// The sides of a triangle, the longest first.
std::array<Whole, 3> MakeTriangleSides(RandomSource& random);
// The sides of a quadrilateral, the longest first.
std::array<Whole, 4> MakeQuadrilateralSides(RandomSource& random);
// The segments of a broken line, of like lengths and below 1000 in all; `count` is at least 1.
std::vector<Whole> MakeBrokenLineSegments(RandomSource& random, Whole count);

struct BaseAndHeight {
  Whole Base = 0;
  Whole Height = 0;
  Whole Places = 0;  // with how many decimals the caller may write them
};
// A triangle whose area is whole.
BaseAndHeight MakeTriangleBaseAndHeight(RandomSource& random);

// The edge of a cube, with at most one decimal.
ScaledDecimal MakeCubeEdge(RandomSource& random);

struct BoxSizes {
  ScaledDecimal Length;
  ScaledDecimal Width;
  ScaledDecimal Height;
};
// A box that is longer than it is wide or high, with at most one decimal in each size.
BoxSizes MakeBoxSizes(RandomSource& random);

// None when `cosine` lies outside -1..1 by more than a rounding error.
std::optional<double> ArcCosDegrees(double cosine);

}  // namespace quorvia
