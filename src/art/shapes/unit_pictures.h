#pragma once

#include <QPainter>

// The pictures of areas counted in unit squares and volumes counted in unit cubes.
namespace quorvia::unit_art {

// A region picture is drawn for a grid of 5 by 4 squares; the picture is 360 x 289 px.
inline constexpr QSizeF kRegionSize{5400, 4335};
inline constexpr int kRegionPictures = 2;
// A unit square, and the light square that covers a cell outside the region: 73 px.
inline constexpr double kSquareSide = 1095;
// A cube seen from the front, a little from above and from the right: its picture is 103 x 100 px, of which the front
// face takes 69 x 66 px at the lower left; the top and the right face recede by the rest.
inline constexpr QSizeF kCubeSize{1545, 1500};
inline constexpr QSizeF kCubeFront{1035, 990};

// Picture 0 a vegetable garden, 1 a pond with lotus leaves, filling `area`.
void PaintRegion(QPainter& painter, const QRectF& area, int picture);
void PaintUnitSquare(QPainter& painter, const QRectF& area);
void PaintCoverSquare(QPainter& painter, const QRectF& area);

// Which faces of a cube show: a face that another cube of the solid covers is left out.
struct CubeFaces {
  bool Top = true;
  bool Right = true;
};
// A cube whose picture's top left corner is `corner`; an empty place of the solid is a faint outline.
void PaintCube(QPainter& painter, QPointF corner, CubeFaces faces, bool filled);

}  // namespace quorvia::unit_art
