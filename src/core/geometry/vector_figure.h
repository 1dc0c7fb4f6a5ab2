#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

// Figures drawn of lettered points, straight lines through them and circles, and what a pupil can count in them.
// Places are whole grid steps, so that every test of a line or an angle is exact.
namespace quorvia {

struct FigurePoint {
  QChar Name;
  int X = 0;
  int Y = 0;  // downwards
};

struct FigureCircle {
  int X = 0;
  int Y = 0;
  int Radius = 0;
};

struct VectorFigure {
  std::vector<FigurePoint> Points;
  // Each line is drawn from its first point through the others to its last, e.g. "AEHD".
  QStringList Lines;
  std::vector<FigureCircle> Circles;

  int IndexOf(QChar name) const;
};

// What the figure holds. A figure is named by its corners in alphabetical order, so that "EKGH" and "GHEK" are one.
struct FigureCounts {
  int Points = 0;
  QStringList Segments;   // every pair of points of which the whole stretch between them is drawn
  QStringList Triangles;  // three points not on one line, joined two by two
  QStringList Squares;
  QStringList Rectangles;  // without the squares
  int Circles = 0;
  // Places where two drawn lines meet, or one ends on another, away from every point; a sound figure has none.
  int LooseCrossings = 0;
};

// Counts by trying every pair, three and four of points.
FigureCounts CountFigures(const VectorFigure& figure);

// The corners of a figure in alphabetical order.
QString FigureKey(const QString& corners);

}  // namespace quorvia
