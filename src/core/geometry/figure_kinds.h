#pragma once

#include <QPointF>
#include <QStringList>

#include <optional>
#include <vector>

namespace quorvia {

// What one of the pictures h1 to h112 of the figure-recognition window shows. A square is also a rectangle and a
// rhombus, and a cube a cuboid; the classes name the figure by its narrowest kind.
enum class FigureClass {
  Triangle,
  Square,
  Oblong,  // a rectangle that is not a square
  Circle,
  Trapezium,      // with one pair of parallel sides only
  Quadrilateral,  // with no parallel sides
  Rhombus,        // that is not a square
  Parallelogram,  // that is neither a rectangle nor a rhombus
  Cuboid,         // that is not a cube
  Cube,
  Cylinder,
  Sphere,
  Other,  // none of the kinds asked about
};

// None for a number that has no picture.
std::optional<FigureClass> ClassOfFigure(int number);

// The corners of a figure that is drawn as a polygon, in a square of side 1 with y downwards; none for a figure with
// curves or depth.
std::vector<QPointF> FigureCorners(int number);

// A kind of figure that the window asks for, with the pictures that are of it and those shown beside them.
struct FigureKind {
  QString Name;  // as the question names it
  QStringList Right;
  QStringList Distractors;
};

// The twelve kinds, in the order of the action codes. The lists keep their repetitions, so a picture may come twice.
const std::vector<FigureKind>& FigureKinds();

// Whether a figure of the class is of the kind (1 to 12), as the textbooks see it.
bool IsOfKind(FigureClass figure, int kind);

}  // namespace quorvia
