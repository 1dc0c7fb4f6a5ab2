#pragma once

#include <QRectF>
#include <QString>

#include "core/arithmetic.h"

namespace quorvia {

inline constexpr Whole kPictureVariants = 4;

// A picture of one of kCountedObjects, in a variant from 1 to 4, drawn for 50 or 100 pixels.
QString ObjectPicture(Whole kind, Whole variant, int pixels = 50);

// Square pictures in rows, filled in reading order. The whole grid stands in the middle of its tray.
struct PictureGrid {
  Whole Rows;
  Whole Columns;

  // The side of the largest pictures that a tray has room for.
  double SideIn(const QRectF& tray) const;
  QRectF Cell(const QRectF& tray, double side, Whole index) const;
};

// The grids in which a number of pictures is taken in at a glance: alone in a wide tray, as one term of a sum, and in
// a tall tray beside another.
PictureGrid CountingGridSize(Whole count);
PictureGrid PictureGridSize(Whole count);
PictureGrid ComparisonGridSize(Whole count);

}  // namespace quorvia
