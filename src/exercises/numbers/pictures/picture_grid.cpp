/*
 * Picks rows and columns for a number of pictures from small tables, then sizes and places square
 * cells around the tray's centre.
 */
#include "exercises/numbers/pictures/picture_grid.h"

#include <algorithm>

#include "platform/rectangles.h"

namespace quorvia {
namespace {

constexpr double kLargestSide = 1900;
constexpr double kTrayMargin = 110;
constexpr double kStepPerSide = 1.1;

struct ColumnsUpTo {
  Whole Count;
  Whole Columns;
};

// The last entry also serves every larger count.
PictureGrid GridFor(Whole count, std::initializer_list<ColumnsUpTo> table) {
  // Entries must rise by Count, as the first that fits wins: 8 gives four columns, 9 gives three.
  const auto entry = std::find_if(table.begin(), table.end() - 1, [&](const auto& row) { return count <= row.Count; });
  // Rows round up, so 7 in four columns takes 2. An empty group still gets one row, which keeps
  // SideIn from dividing by zero.
  return {std::max<Whole>(1, (count + entry->Columns - 1) / entry->Columns), entry->Columns};
}

}  // namespace

QString ObjectPicture(Whole kind, Whole variant, int pixels) {
  return QString("AnhDem/%1x%1/").arg(pixels) + QString::number(kind) + QString::number(variant) + ".gif";
}

double PictureGrid::SideIn(const QRectF& tray) const {
  const double step = std::min((tray.width() - 2 * kTrayMargin) / Columns, (tray.height() - 2 * kTrayMargin) / Rows);
  return std::min(step / kStepPerSide, kLargestSide);
}

QRectF PictureGrid::Cell(const QRectF& tray, double side, Whole index) const {
  // Offsets count from the grid's middle: with four columns they run from -1.5 to 1.5. A short
  // last row therefore starts at the left.
  const QPointF steps(index % Columns - (Columns - 1) / 2.0, index / Columns - (Rows - 1) / 2.0);
  return SquareAround(tray.center() + steps * side * kStepPerSide, side);
}

PictureGrid CountingGridSize(Whole count) {
  return GridFor(count, {{1, 1}, {4, 2}, {6, 3}, {8, 4}, {9, 3}, {12, 4}, {15, 5}, {16, 4}, {20, 5}});
}

PictureGrid PictureGridSize(Whole count) { return GridFor(count, {{1, 1}, {4, 2}, {9, 3}, {16, 4}, {20, 5}}); }

PictureGrid ComparisonGridSize(Whole count) { return GridFor(count, {{1, 1}, {8, 2}, {12, 3}, {20, 4}}); }

}  // namespace quorvia
