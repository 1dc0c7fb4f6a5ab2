#pragma once

#include <optional>

#include "core/geometry/vector_figure.h"

// The drawings in which figures are counted, and the pictures of points and segments, with what each holds.
namespace quorvia {

inline constexpr int kCountingDrawings = 18;

enum class CountedFigure { Rectangle = 1, Square = 2, Triangle = 3, Circle = 4 };

// The figures of a drawing, each named by its corners, as the hint lists them; squares are not rectangles here.
struct FigureLists {
  QStringList Squares;
  QStringList Triangles;
  QStringList Rectangles;
  int Circles = 0;

  // The names of the figures of a kind; none for circles, which have no names.
  QStringList Of(CountedFigure kind) const;
  int CountOf(CountedFigure kind) const;
};

// Drawings 1 to 18; empty lists for any other number.
FigureLists GetFigureLists(int drawing);
// Drawings 1 to 18; an empty figure for any other number.
const VectorFigure& CountingDrawing(int drawing);

// The pictures of points and segments, by their count of points and a version: the versions that exist and their
// count of segments.
std::optional<int> SegmentsInPicture(int points, int version);
int PictureVersions(int points);
// An empty figure for a picture that does not exist.
const VectorFigure& PointPicture(int points, int version);

}  // namespace quorvia
