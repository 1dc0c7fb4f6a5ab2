#pragma once

#include <QPainter>
#include <QPainterPath>

#include <string_view>

#include "platform/look.h"
#include "platform/rectangles.h"

// The strokes that all drawn art shares.
namespace quorvia {

// While it lives, the painter draws on a sheet of the given size, scaled to fit the middle of `room`.
class Sheet {
 public:
  Sheet(QPainter& painter, const QRectF& room, QSizeF size);
  ~Sheet() { painter_.restore(); }
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

 private:
  QPainter& painter_;
};

// A path written as moves, each a letter and its numbers, all parted by spaces: M x y (start), L x y (a line to),
// Q cx cy x y and C c1x c1y c2x c2y x y (curves to), Z (close), R x y w h radius (a rounded rectangle) and O x y w h
// (an oval).
QPainterPath Outline(std::string_view moves);
void FillPath(QPainter& painter, const QPainterPath& path, const QBrush& fill);
void FillRounded(QPainter& painter, const QRectF& area, double radius, const QBrush& fill);
// With half circles for its short sides: a disc when the area is square.
void FillPill(QPainter& painter, const QRectF& area, const QBrush& fill);
// A rounded face that stands `depth` above its darker edge, both inside `area`. Returns the face.
QRectF FillRaised(QPainter& painter, const QRectF& area, double radius, double depth, QColor face, QColor edge);
// Five points with soft tips.
void FillStar(QPainter& painter, QPointF centre, double radius, QColor fill, double degrees = 0);

// One centred line in the friendly face, `height` twips high, or smaller if that is too wide for the area.
void DrawCaption(QPainter& painter, const QRectF& area, const QString& text, double height, QColor ink = colour::kInk,
                 Qt::Alignment alignment = Qt::AlignHCenter);

}  // namespace quorvia
