#include "platform/stage/figure.h"

#include <algorithm>

namespace quorvia {
namespace {

// What the descendants of `group` cover, in the group's coordinates.
QRectF Extent(const QGraphicsItem& group) {
  QRectF extent;
  for (const QGraphicsItem* child : group.childItems()) {
    extent |= child->mapRectToParent(static_cast<const Item*>(child)->Rect() | Extent(*child));
  }
  return extent;
}

}  // namespace

void Figure::Fit() {
  const QRectF extent = Extent(*this);
  if (extent.isEmpty()) return;
  const double zoom = std::min({largest_zoom_, room_.width() / extent.width(), room_.height() / extent.height()});
  setScale(zoom);
  setPos(room_.center() - extent.center() * zoom);
}

void Figure::FitInto(const QRectF& room) {
  room_ = room;
  Fit();
}

}  // namespace quorvia
