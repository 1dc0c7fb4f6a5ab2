#include "generators/geometry/figure_sizes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace quorvia {
namespace {

// The side that closes a figure: with the `others` it must exceed the longest side, or the figure lies flat.
Whole DrawLastSide(RandomSource& random, Whole longest, Whole others) {
  return random.RandomBetween(std::max<Whole>(longest - others, 0) + 1, longest);
}

}  // namespace

std::array<Whole, 3> MakeTriangleSides(RandomSource& random) {
  const Whole longest = random.RandomBetween(1, 33);
  const Whole second = random.RandomBetween(1, longest);
  return {longest, second, DrawLastSide(random, longest, second)};
}

std::array<Whole, 4> MakeQuadrilateralSides(RandomSource& random) {
  const Whole longest = random.RandomBetween(1, 25);
  const Whole second = random.RandomBetween(1, longest);
  const Whole third = random.RandomBetween(1, longest);
  return {longest, second, third, DrawLastSide(random, longest, second + third)};
}

std::vector<Whole> MakeBrokenLineSegments(RandomSource& random, Whole count) {
  // The line is measured in the numbers of grade 2, below 1000 in all: a longer one is drawn again.
  constexpr Whole kLongest = 999;
  for (;;) {
    const Whole typical = random.RandomBetween(10, 1000 / count);
    std::vector<Whole> segments(count);
    for (Whole& segment : segments) segment = random.RandomBetween(0.25 * typical, 1.25 * typical);
    if (std::accumulate(segments.begin(), segments.end(), Whole{0}) <= kLongest) return segments;
  }
}

BaseAndHeight MakeTriangleBaseAndHeight(RandomSource& random) {
  const Whole places = random.RandomBetween(0, 1);
  const Whole height = random.RandomBetween(1, 100);
  // One of the two is even, so that half their product is whole.
  const Whole step = height % 2 == 0 ? 1 : 2;
  const Whole base = step * random.RandomBetween(RoundUp(height / (5.0 * step)), RoundUp(5.0 * height / step));
  return {base, height, places};
}

ScaledDecimal MakeCubeEdge(RandomSource& random) {
  if (random.Heads()) return {random.RandomBetween(20, 50)};
  return ScaledDecimal{random.RandomBetween(200, 500), 1}.Trimmed();
}

BoxSizes MakeBoxSizes(RandomSource& random) {
  const Whole places = random.RandomBetween(0, 1);
  const Whole length = places == 0 ? random.RandomBetween(20, 50) : random.RandomBetween(300, 500);
  const auto size = [places](Whole mantissa) { return ScaledDecimal{mantissa, places}.Trimmed(); };
  const auto shorter = [&] { return size(random.RandomBetween(2.0 * length / 3, 0.8 * length)); };
  return {size(length), shorter(), shorter()};
}

std::optional<double> ArcCosDegrees(double cosine) {
  constexpr double kRoundingError = 5e-15;
  if (std::isnan(cosine) || std::abs(cosine) > 1 + kRoundingError) return std::nullopt;
  return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / std::numbers::pi;
}

}  // namespace quorvia
