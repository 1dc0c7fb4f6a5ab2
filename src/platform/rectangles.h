#pragma once

#include <QRectF>

namespace quorvia {

constexpr QRectF RectAround(QPointF centre, QSizeF size) {
  return {centre - QPointF(size.width(), size.height()) / 2, size};
}
constexpr QRectF SquareAround(QPointF centre, double side) { return RectAround(centre, {side, side}); }
// A negative margin makes the area larger.
constexpr QRectF Inset(const QRectF& area, double margin) { return area.adjusted(margin, margin, -margin, -margin); }

}  // namespace quorvia
