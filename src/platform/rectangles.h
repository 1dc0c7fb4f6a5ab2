#pragma once

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <array>

namespace quorvia {

constexpr QRectF RectAround(QPointF centre, QSizeF size) {
  return {centre - QPointF(size.width(), size.height()) / 2, size};
}
constexpr QRectF SquareAround(QPointF centre, double side) { return RectAround(centre, {side, side}); }
// A negative margin makes the area larger.
constexpr QRectF Inset(const QRectF& area, double margin) { return area.adjusted(margin, margin, -margin, -margin); }

// Whether some point of the segment lies in the area: an end inside it, or a crossing of one of its sides.
inline bool SegmentMeets(const QLineF& segment, const QRectF& area) {
  if (area.contains(segment.p1()) || area.contains(segment.p2())) return true;
  const std::array<QLineF, 4> sides{
      QLineF(area.topLeft(), area.topRight()), QLineF(area.topRight(), area.bottomRight()),
      QLineF(area.bottomRight(), area.bottomLeft()), QLineF(area.bottomLeft(), area.topLeft())};
  return std::ranges::any_of(
      sides, [&](const QLineF& side) { return segment.intersects(side, nullptr) == QLineF::BoundedIntersection; });
}

}  // namespace quorvia
