#include "core/geometry/figure_kinds.h"

#include <QRectF>

#include <cmath>

#include "support/testing.h"

namespace quorvia {
namespace {

double Cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }
double Dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
double Length(QPointF a) { return std::hypot(a.x(), a.y()); }
bool AreParallel(QPointF a, QPointF b) { return std::abs(Cross(a, b)) < 0.01 * Length(a) * Length(b); }
bool AreAlike(double a, double b) { return std::abs(a - b) < 0.01 * std::max(a, b); }
// Clearly not parallel, so that no child takes them for it.
bool AreSkew(QPointF a, QPointF b) { return std::abs(Cross(a, b)) > 0.15 * Length(a) * Length(b); }

// What a polygon is, read from its corners alone.
std::optional<FigureClass> ClassOfCorners(const std::vector<QPointF>& corners) {
  if (corners.size() == 3)
    return Cross(corners[1] - corners[0], corners[2] - corners[0]) != 0 ? FigureClass::Triangle : FigureClass::Other;
  if (corners.size() != 4) return FigureClass::Other;
  std::vector<QPointF> sides;
  for (int i = 0; i < 4; ++i) sides.push_back(corners[(i + 1) % 4] - corners[i]);
  for (int i = 0; i < 4; ++i) {
    if (Cross(sides[i], sides[(i + 1) % 4]) <= 0) return std::nullopt;  // not convex, or not clockwise
  }
  const bool first_pair = AreParallel(sides[0], sides[2]);
  const bool second_pair = AreParallel(sides[1], sides[3]);
  if (!first_pair && !second_pair) {
    if (!AreSkew(sides[0], sides[2]) || !AreSkew(sides[1], sides[3])) return std::nullopt;
    return FigureClass::Quadrilateral;
  }
  if (first_pair != second_pair) return FigureClass::Trapezium;
  const bool right = std::abs(Dot(sides[0], sides[1])) < 0.01 * Length(sides[0]) * Length(sides[1]);
  const bool equal = AreAlike(Length(sides[0]), Length(sides[1]));
  if (right) return equal ? FigureClass::Square : FigureClass::Oblong;
  if (equal) return FigureClass::Rhombus;
  // A parallelogram whose sides or angles are nearly alike would pass for a rhombus or a rectangle.
  if (std::abs(Length(sides[0]) - Length(sides[1])) < 0.05) return std::nullopt;
  if (std::abs(Dot(sides[0], sides[1])) < 0.2 * Length(sides[0]) * Length(sides[1])) return std::nullopt;
  return FigureClass::Parallelogram;
}

// Every polygon is the figure that its class says, and lies inside its square.
TEST(FigureKinds, ThePolygonsAreOfTheirClasses) {
  int polygons = 0;
  for (int number = 1; number <= 112; ++number) {
    SCOPED_TRACE(number);
    const std::optional<FigureClass> figure = ClassOfFigure(number);
    const std::vector<QPointF> corners = FigureCorners(number);
    if (!figure) {
      EXPECT_TRUE(corners.empty());
      continue;
    }
    const bool is_plane_polygon = *figure <= FigureClass::Parallelogram && *figure != FigureClass::Circle;
    if (is_plane_polygon) {
      EXPECT_FALSE(corners.empty());
    }
    if (corners.empty()) continue;
    ++polygons;
    EXPECT_EQ(ClassOfCorners(corners), figure);
    for (const QPointF corner : corners) {
      EXPECT_TRUE(QRectF(0.02, 0.02, 0.96, 0.96).contains(corner)) << corner.x() << " " << corner.y();
    }
  }
  EXPECT_EQ(polygons, 52 + 11);
}

// Each of the twelve kinds holds all its right pictures and none of its distractors, and every picture that a list
// names exists.
TEST(FigureKinds, TheClassesFitEveryRow) {
  ASSERT_EQ(FigureKinds().size(), 12u);
  for (int row = 1; row <= 12; ++row) {
    const FigureKind& kind = FigureKinds()[row - 1];
    SCOPED_TRACE(kind.Name.toStdString());
    EXPECT_GE(kind.Right.size(), 3);
    EXPECT_GE(kind.Distractors.size(), 3);
    for (const QString& name : kind.Right) {
      const std::optional<FigureClass> figure = ClassOfFigure(name.mid(1).toInt());
      ASSERT_TRUE(figure) << name.toStdString();
      EXPECT_TRUE(IsOfKind(*figure, row)) << name.toStdString();
    }
    for (const QString& name : kind.Distractors) {
      const std::optional<FigureClass> figure = ClassOfFigure(name.mid(1).toInt());
      ASSERT_TRUE(figure) << name.toStdString();
      EXPECT_FALSE(IsOfKind(*figure, row)) << name.toStdString();
    }
  }
  EXPECT_EQ(FigureKinds()[0].Name, "tam giác");
  EXPECT_EQ(FigureKinds()[9].Name, "hình lập phương");
  int pictures = 0;
  for (int number = 1; number <= 120; ++number) pictures += ClassOfFigure(number).has_value();
  EXPECT_EQ(pictures, 107);
}

}  // namespace
}  // namespace quorvia
