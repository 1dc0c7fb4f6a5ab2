#include "core/geometry/plane_figures.h"

#include "support/testing.h"

namespace quorvia {
namespace {

struct TestedPoint {
  PlaneFigureKind Kind;
  FigureScale Scale;
  QPointF At;
  bool IsInside;
  bool IsNear;  // of the large figure only
};

constexpr auto kTriangle = PlaneFigureKind::Triangle;
constexpr auto kSquare = PlaneFigureKind::Square;
constexpr auto kCircle = PlaneFigureKind::Circle;
constexpr auto kLarge = FigureScale::Placing;
constexpr auto kSmall = FigureScale::Judging;

constexpr TestedPoint kPoints[] = {
    // Inside the right triangle A (2160,1640), B (2160,4040), C (5520,4040), and past its legs and hypotenuse.
    {kTriangle, kLarge, {3000, 3500}, true, false},
    {kTriangle, kLarge, {2160, 3500}, false, true},
    {kTriangle, kLarge, {2201, 3000}, true, false},
    {kTriangle, kLarge, {5520, 4000}, false, true},
    {kTriangle, kLarge, {3000, 4040}, false, true},
    {kTriangle, kLarge, {3000, 3844}, true, false},
    {kTriangle, kLarge, {5520, 4040}, false, true},  // C itself lies in the base's band
    // Just inside the hypotenuse, below the band; on it, which counts as inside; and at a sine of 0.6, outside and
    // refused.
    {kTriangle, kLarge, {4000, 3300}, true, false},
    {kTriangle, kLarge, {3840, 2840}, true, true},
    {kTriangle, kLarge, {5520 - 800, 4040 - 600}, false, true},
    {kTriangle, kLarge, {4000, 1500}, false, false},
    {kTriangle, kSmall, {2000, 3000}, true, false},
    {kTriangle, kSmall, {3000, 2600}, false, false},
    // The square from (2160,1640) to (5520,4840): its sides are outside, and near.
    {kSquare, kLarge, {3000, 3000}, true, false},
    {kSquare, kLarge, {2160, 3000}, false, true},
    {kSquare, kLarge, {3000, 1640}, false, true},
    {kSquare, kLarge, {2301, 1791}, true, false},
    {kSquare, kLarge, {5339, 4639}, true, false},
    {kSquare, kLarge, {5621, 3000}, false, false},
    {kSquare, kLarge, {3000, 5041}, false, false},
    {kSquare, kSmall, {2999, 3239}, true, false},
    {kSquare, kSmall, {3000, 2000}, false, false},
    // The circle about (3820,3220) of radius 1600; 1599.5 rounds to 1600, and 1300 to 1800 is its band.
    {kCircle, kLarge, {3820, 3220}, true, false},
    {kCircle, kLarge, {3820 + 1299, 3220}, true, false},
    {kCircle, kLarge, {3820 + 1300, 3220}, true, true},
    {kCircle, kLarge, {3820 + 1599, 3220}, true, true},
    {kCircle, kLarge, {3820 + 1599.5, 3220}, false, true},
    {kCircle, kLarge, {3820 + 1800, 3220}, false, true},
    {kCircle, kLarge, {3820 + 1801, 3220}, false, false},
    {kCircle, kSmall, {2140 + 839, 2410}, true, false},
    {kCircle, kSmall, {2140, 2410 + 840}, false, false},
};

TEST(PlaneFigures, TellInsideFromOutsideAndRefuseTheBands) {
  for (const TestedPoint& point : kPoints) {
    const PlaneFigure figure = PlaneFigure::Of(point.Kind, point.Scale);
    const QString where =
        QString("figure %1 at %2,%3").arg(static_cast<int>(point.Kind)).arg(point.At.x()).arg(point.At.y());
    EXPECT_EQ(figure.Contains(point.At), point.IsInside) << where;
    if (point.Scale == kLarge) {
      EXPECT_EQ(IsNearOutline(figure, point.At), point.IsNear) << where;
    }
  }
}

}  // namespace
}  // namespace quorvia

namespace quorvia {
namespace {

// The corners of the dots that the statements are about, and their sides of the small triangle, square and circle.
struct JudgedPoint {
  QPointF Corner;
  const char* Sides;  // I inside, O outside
};

constexpr JudgedPoint kJudgedPoints[] = {
    {{1665, 2085}, "III"}, {{1560, 1200}, "OOO"}, {{2040, 2640}, "III"}, {{2400, 2160}, "OII"}, {{2760, 2280}, "OII"},
    {{3720, 2640}, "OOO"}, {{960, 2640}, "OOO"},  {{2040, 2880}, "III"}, {{1560, 2760}, "III"}, {{600, 3000}, "OOO"},
    {{465, 1605}, "OOO"},  {{2400, 2640}, "III"}, {{600, 1200}, "OOO"},  {{3360, 2040}, "OOO"}, {{2025, 2250}, "III"},
    {{3240, 3000}, "IOO"}, {{3240, 1320}, "OOO"}, {{3600, 1920}, "OOO"}, {{960, 2040}, "OOO"},  {{2160, 1920}, "OII"},
    {{465, 2325}, "OOO"},  {{2520, 1320}, "OOO"}, {{1920, 2400}, "III"}, {{1080, 1320}, "OOO"},
};

TEST(PlaneFigures, PutTheLetteredPointsOnTheirSides) {
  for (const JudgedPoint& point : kJudgedPoints) {
    QString sides;
    for (const PlaneFigureKind kind : {kTriangle, kSquare, kCircle}) {
      sides += PlaneFigure::Of(kind, kSmall).Contains(point.Corner) ? u'I' : u'O';
    }
    EXPECT_EQ(sides, point.Sides) << point.Corner.x() << ',' << point.Corner.y();
  }
}

}  // namespace
}  // namespace quorvia
