#include "platform/stage/figure.h"

#include <algorithm>

namespace quorvia {
namespace {

// The offset along one axis that brings the middle of `shown` to the middle of the room, within what keeps `whole`
// inside the reach.
double Offset(double shown_middle, double whole_low, double whole_high, double room_middle, double reach_low,
              double reach_high) {
  return std::clamp(room_middle - shown_middle, reach_low - whole_low,
                    std::max(reach_low - whole_low, reach_high - whole_high));
}

}  // namespace

QRectF Extent(const QGraphicsItem& group, bool shown_only) {
  QRectF extent;
  for (const QGraphicsItem* child : group.childItems()) {
    if (shown_only && !child->isVisible()) continue;
    extent |= child->mapRectToParent(static_cast<const Item*>(child)->Rect() | Extent(*child, shown_only));
  }
  return extent;
}

void Figure::Fit() {
  const QRectF extent = Extent(*this);
  if (extent.isEmpty()) return;
  const double zoom = std::min({largest_zoom_, room_.width() / extent.width(), room_.height() / extent.height()});
  setScale(zoom);
  setPos(room_.center() - extent.center() * zoom);
}

void Figure::FitAround(const QRectF& room, const QRectF& reach) {
  const QRectF whole = Extent(*this);
  const QRectF shown = Extent(*this, true);
  if (shown.isEmpty() || !reach.contains(room)) return FitInto(room);
  room_ = room;
  const double zoom = std::min({largest_zoom_, room.width() / shown.width(), room.height() / shown.height(),
                                reach.width() / whole.width(), reach.height() / whole.height()});
  setScale(zoom);
  setPos(Offset(shown.center().x() * zoom, whole.left() * zoom, whole.right() * zoom, room.center().x(), reach.left(),
                reach.right()),
         Offset(shown.center().y() * zoom, whole.top() * zoom, whole.bottom() * zoom, room.center().y(), reach.top(),
                reach.bottom()));
}

void Figure::FitInto(const QRectF& room) {
  room_ = room;
  Fit();
}

}  // namespace quorvia
