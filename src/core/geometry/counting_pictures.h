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

// The scenes built of filled figures, 1 to 5. A pennant is a triangle that points right from its pole.
enum class SceneShapeKind { Square, Circle, Rectangle, Triangle, Pennant, Pole };
inline constexpr int kScenes = 5;

struct SceneShape {
  SceneShapeKind Kind;
  int X = 0;  // the corner, or a circle's centre
  int Y = 0;
  int W = 0;  // a circle's radius
  int H = 0;
  char Colour = 'w';
  // Where its number stands, from its middle, when that is taken by a smaller figure on it.
  int LabelDx = 0;
  int LabelDy = 0;

  // The figure that it counts as: 0 square, 1 circle, 2 rectangle, 3 triangle; -1 for a pole.
  int CountedKind() const;
};

// Empty for a scene that does not exist.
const std::vector<SceneShape>& SceneShapes(int scene);
// How many figures of a counted kind (0 to 3) the scene holds, as the exercise expects.
int SceneCount(int scene, int kind);
// The outlines of a scene's figures, for counting.
VectorFigure SceneFigure(int scene);

}  // namespace quorvia
