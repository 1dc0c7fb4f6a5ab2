/*
 * Draws sizes of figures many times and checks that such figures can exist and keep to their
 * bounds, then checks how ArcCosDegrees treats arguments just outside -1 to 1.
 */
#include "generators/geometry/figure_sizes.h"

#include <numeric>

#include "generators/direct_sweep.h"

namespace quorvia {
namespace {

// Expects the longest side in front. The others must together exceed it: 7, 4, 3 fails, as 4 + 3
// only reaches 7.
template <typename Sides>
void ExpectClosedFigure(const Sides& sides) {
  EXPECT_THAT(sides, testing::Each(IsWithin(1, sides[0])));
  EXPECT_GT(std::reduce(sides.begin() + 1, sides.end()), sides[0]) << "the figure lies flat";
}

TEST(FigureSizes, MakeRealFigures) {
  SweepDirectly([](RandomSource& random) {
    ExpectClosedFigure(MakeTriangleSides(random));
    ExpectClosedFigure(MakeQuadrilateralSides(random));

    // A broken line of grade 2 measures below 1000 in all.
    const Whole count = random.RandomBetween(2, 6);
    const std::vector<Whole> segments = MakeBrokenLineSegments(random, count);
    EXPECT_THAT(segments, testing::AllOf(testing::SizeIs(count), testing::Each(IsWithin(2, 626))));
    EXPECT_LE(std::reduce(segments.begin(), segments.end()), 999);

    const BaseAndHeight triangle = MakeTriangleBaseAndHeight(random);
    // One of the two must be even, so that half their product, the area, is whole.
    EXPECT_EQ(triangle.Base * triangle.Height % 2, 0);
    // Scaled by 5 to stay in whole numbers: a height of 10 allows a base from 2 to 51.
    EXPECT_THAT(5 * triangle.Base, IsWithin(triangle.Height, 25 * triangle.Height + 5));

    EXPECT_THAT(MakeCubeEdge(random).MantissaAt(1), IsWithin(200, 500));
    const BoxSizes box = MakeBoxSizes(random);
    EXPECT_THAT((std::array{box.Width.MantissaAt(1), box.Height.MantissaAt(1)}),
                testing::Each(IsWithin(130, box.Length.MantissaAt(1) - 1)));
  });
}

TEST(ArcCosDegrees, ForgivesOnlyRoundingErrors) {
  EXPECT_NEAR(ArcCosDegrees(0.5).value(), 60, 1e-9);
  // Rounding can carry a cosine slightly past -1, and this must still give an angle.
  EXPECT_NEAR(ArcCosDegrees(-1 - 1e-15).value(), 180, 1e-9);
  EXPECT_FALSE(ArcCosDegrees(1.001));
}

}  // namespace
}  // namespace quorvia
