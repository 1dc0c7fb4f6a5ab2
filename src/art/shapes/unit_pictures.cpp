/*
 * Paints pictures for counting area, two region scenes and two kinds of square, and cubes for
 * counting volume. PaintRegion maps the fixed space of kRegionSize onto the caller's rectangle,
 * and the garden and pond helpers work inside that space. The squares and the cube are drawn
 * straight in the caller's coordinates. Nothing is random and no state is kept between calls, so a
 * repaint gives the same picture. PaintRegion restores the painter, while the square and cube
 * functions leave their own pen and brush set in it.
 */
#include "art/shapes/unit_pictures.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace quorvia::unit_art {
namespace {

constexpr QColor kSoil{0x9A, 0x66, 0x3C};
constexpr QColor kFurrow{0x7E, 0x50, 0x2C};
constexpr QColor kLeaf{0x4C, 0xA8, 0x3C};
constexpr QColor kLeafLight{0x8E, 0xD4, 0x5E};
constexpr QColor kLeafDark{0x2E, 0x7A, 0x2A};
constexpr QColor kWater{0x3E, 0x9B, 0xD6};
constexpr QColor kWaterLight{0x9A, 0xD6, 0xF4};
constexpr QColor kLotus{0xF2, 0x8C, 0xB4};
constexpr QColor kLotusHeart{0xFF, 0xD8, 0x5A};
constexpr QColor kTile{0xF4, 0xA2, 0x3C};
constexpr QColor kTileEdge{0xB8, 0x62, 0x10};
constexpr QColor kCover{0xF2, 0xEE, 0xE0};
constexpr QColor kCoverEdge{0xD2, 0xCC, 0xB8};
constexpr QColor kCubeFace{0xF0, 0x8A, 0x2E};
constexpr QColor kCubeTop{0xFF, 0xC0, 0x6A};
constexpr QColor kCubeSide{0xC0, 0x5E, 0x14};
constexpr QColor kCubeEdge{0x6A, 0x30, 0x08};
// The ghost colours are opaque, so an empty place hides whatever was painted behind it, just as a
// filled cube does.
constexpr QColor kGhostFace{0x1E, 0x4A, 0x38};
constexpr QColor kGhostTop{0x26, 0x58, 0x44};
constexpr QColor kGhostSide{0x17, 0x3C, 0x2E};
constexpr QColor kGhostEdge{0xDC, 0xE8, 0xC8};

// A head of cabbage: a ring of leaves around a light heart.
void PaintCabbage(QPainter& painter, QPointF centre, double radius) {
  painter.setPen(Qt::NoPen);
  for (int leaf = 0; leaf < 6; ++leaf) {
    // Six leaves stand 60 degrees apart. The extra 0.3 radians turns the ring a little off the
    // axes.
    const double angle = leaf * std::numbers::pi / 3 + 0.3;
    const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.45;
    painter.setBrush(leaf % 2 == 0 ? kLeafDark : kLeaf);
    painter.drawEllipse(at, radius * 0.62, radius * 0.5);
  }
  painter.setBrush(kLeafLight);
  painter.drawEllipse(centre, radius * 0.45, radius * 0.45);
  painter.setPen(QPen(kLeaf, radius * 0.06));
  // Qt counts arc angles in sixteenths of a degree, hence the factor 16: the arc starts at 30
  // degrees and spans 200.
  painter.drawArc(QRectF(centre - QPointF(radius * 0.25, radius * 0.25), QSizeF(radius * 0.5, radius * 0.5)), 30 * 16,
                  200 * 16);
}

// Rows of cabbages on furrowed soil.
void PaintGarden(QPainter& painter, QSizeF size) {
  painter.fillRect(QRectF({}, size), kSoil);
  constexpr int kRows = 6;
  const double row_height = size.height() / kRows;
  for (int row = 0; row < kRows; ++row) {
    // The furrow covers 0.78 to 0.90 of the row. Leaves reach at most 0.95 of the cabbage's radius
    // downwards, that is 0.42 + 0.95 * 0.34 = 0.743, so they end above it.
    painter.fillRect(QRectF(0, (row + 0.78) * row_height, size.width(), row_height * 0.12), kFurrow);
    // Odd rows move half a column to the right. Their eighth cabbage is centred at (7.5 + 0.5) / 8
    // of the width, on the right edge, and the clip set by PaintRegion cuts it in half.
    const double shift = row % 2 == 0 ? 0 : 0.5;
    for (double column = shift; column < 8; column += 1) {
      PaintCabbage(painter, QPointF((column + 0.5) * size.width() / 8, (row + 0.42) * row_height), row_height * 0.34);
    }
  }
}

// A round lotus leaf with a notch cut to its middle.
void PaintLotusLeaf(QPainter& painter, QPointF centre, double radius, double turn) {
  QPainterPath leaf;
  leaf.moveTo(centre);
  // The arc leaves out 40 degrees centred on `turn`. Having started at the centre, the path gets
  // one side of the notch from arcTo and the other from closeSubpath.
  leaf.arcTo(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), turn + 20, 320);
  leaf.closeSubpath();
  painter.setPen(QPen(kLeafDark, radius * 0.05));
  painter.setBrush(kLeaf);
  painter.drawPath(leaf);
  painter.setPen(QPen(kLeafLight, radius * 0.04));
  for (int vein = 0; vein < 5; ++vein) {
    // Veins lie at 60, 120, 180, 240 and 300 degrees from `turn`; a sixth would fall into the
    // notch. The sine is negated below because y grows downwards while arcTo counts angles
    // counter-clockwise.
    const double angle = (turn + 60 + vein * 60) * std::numbers::pi / 180;
    painter.drawLine(centre, centre + QPointF(std::cos(angle), -std::sin(angle)) * radius * 0.8);
  }
}

// Five petals fan out from -50 to 50 degrees, later ones overlapping earlier ones, and the heart
// goes on top.
void PaintLotusFlower(QPainter& painter, QPointF centre, double radius) {
  painter.setPen(QPen(kLotus.darker(130), radius * 0.05));
  painter.setBrush(kLotus);
  for (const double angle : {-50.0, -25.0, 0.0, 25.0, 50.0}) {
    // Each petal starts from the saved transform; without the restore, the shifts and turns would
    // add up from petal to petal.
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    QPainterPath petal;
    petal.moveTo(0, radius * 0.3);
    petal.cubicTo(-radius * 0.45, -radius * 0.1, -radius * 0.2, -radius * 0.8, 0, -radius);
    petal.cubicTo(radius * 0.2, -radius * 0.8, radius * 0.45, -radius * 0.1, 0, radius * 0.3);
    painter.drawPath(petal);
    painter.restore();
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(kLotusHeart);
  painter.drawEllipse(centre + QPointF(0, radius * 0.05), radius * 0.18, radius * 0.12);
}

// Water with ripples, leaves and flowers.
void PaintPond(QPainter& painter, QSizeF size) {
  painter.fillRect(QRectF({}, size), kWater);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kWaterLight, size.height() * 0.008, Qt::SolidLine, Qt::RoundCap));
  for (int ripple = 0; ripple < 14; ++ripple) {
    // Steps of 0.37 wrapped at 1 scatter the ripples across the width: 0, 0.37, 0.74, 0.11 and so
    // on, while y advances evenly.
    const double x = std::fmod(ripple * 0.37, 1.0) * size.width();
    const double y = (ripple + 0.5) / 14 * size.height();
    painter.drawArc(QRectF(x - 300, y - 60, 600, 120), 20 * 16, 140 * 16);
  }
  // X is a fraction of the width and Y of the height. Radius is a fraction of the width alone,
  // which keeps leaves round: 0.075 gives 405 units. Turn is in degrees.
  struct Leaf {
    double X, Y, Radius, Turn;
  };
  static constexpr Leaf kLeaves[] = {{0.12, 0.15, 0.075, 30},  {0.45, 0.1, 0.06, 200},  {0.8, 0.2, 0.08, 120},
                                     {0.28, 0.45, 0.07, 300},  {0.62, 0.42, 0.085, 80}, {0.9, 0.6, 0.065, 250},
                                     {0.1, 0.75, 0.08, 160},   {0.42, 0.8, 0.07, 20},   {0.72, 0.85, 0.075, 330},
                                     {0.55, 0.62, 0.045, 140}, {0.2, 0.95, 0.05, 90},   {0.95, 0.95, 0.05, 10}};
  for (const Leaf& leaf : kLeaves) {
    PaintLotusLeaf(painter, QPointF(leaf.X * size.width(), leaf.Y * size.height()), leaf.Radius * size.width(),
                   leaf.Turn);
  }
  // Flowers come after the leaves so that they lie on top where they meet.
  for (const QPointF at : {QPointF(0.33, 0.22), QPointF(0.78, 0.55), QPointF(0.22, 0.6), QPointF(0.6, 0.9)}) {
    PaintLotusFlower(painter, QPointF(at.x() * size.width(), at.y() * size.height()), size.width() * 0.05);
  }
}

QPolygonF Quad(QPointF a, QPointF b, QPointF c, QPointF d) { return QPolygonF({a, b, c, d}); }

}  // namespace

// Any `picture` other than 1 gives the garden. Width and height scale separately, so an area of
// other proportions stretches the picture.
void PaintRegion(QPainter& painter, const QRectF& area, int picture) {
  painter.save();
  // The clip is set before the transform because `area` is in the caller's coordinates. It cuts
  // off what the scenes draw past their borders.
  painter.setClipRect(area);
  painter.translate(area.topLeft());
  painter.scale(area.width() / kRegionSize.width(), area.height() / kRegionSize.height());
  picture == 1 ? PaintPond(painter, kRegionSize) : PaintGarden(painter, kRegionSize);
  painter.restore();
}

void PaintUnitSquare(QPainter& painter, const QRectF& area) {
  const double edge = area.width() * 0.05;
  painter.setPen(QPen(kTileEdge, edge));
  painter.setBrush(kTile);
  // Moving in by half the pen keeps the whole outline inside `area`, so adjacent tiles do not
  // paint over each other. At a side of 1095 the pen is 54.75 wide.
  painter.drawRect(area.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2));
  painter.setPen(QPen(kTile.lighter(125), edge * 0.8));
  painter.drawLine(area.topLeft() + QPointF(edge * 2, edge * 2), area.topRight() + QPointF(-edge * 2, edge * 2));
}

void PaintCoverSquare(QPainter& painter, const QRectF& area) {
  painter.setPen(QPen(kCoverEdge, area.width() * 0.02));
  painter.setBrush(kCover);
  // The outline is centred on the border, so half of it, 1% of the width, falls outside `area`.
  painter.drawRect(area);
}

void PaintCube(QPainter& painter, QPointF corner, CubeFaces faces, bool filled) {
  // Both depths come to 510: 1545 - 1035 and 1500 - 990. The front face therefore starts 510 below
  // `corner`, and `back` leads up and right to the far edges.
  const double depth_x = kCubeSize.width() - kCubeFront.width();
  const double depth_y = kCubeSize.height() - kCubeFront.height();
  const QRectF front(corner + QPointF(0, depth_y), kCubeFront);
  const QPointF back(depth_x, -depth_y);
  const double edge = filled ? 34 : 26;
  QPen pen(filled ? kCubeEdge : kGhostEdge, edge, filled ? Qt::SolidLine : Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
  // Dash lengths count in pen widths: at 26, a dash is 104 units and a gap 78.
  if (!filled) pen.setDashPattern({4, 3});
  painter.setPen(pen);
  if (faces.Top) {
    painter.setBrush(filled ? kCubeTop : kGhostTop);
    painter.drawPolygon(Quad(front.topLeft(), front.topRight(), front.topRight() + back, front.topLeft() + back));
  }
  if (faces.Right) {
    painter.setBrush(filled ? kCubeSide : kGhostSide);
    painter.drawPolygon(
        Quad(front.topRight(), front.bottomRight(), front.bottomRight() + back, front.topRight() + back));
  }
  // The front comes last so that its outline covers the edges it shares with the top and right
  // faces.
  painter.setBrush(filled ? kCubeFace : kGhostFace);
  painter.drawRect(front);
}

}  // namespace quorvia::unit_art
