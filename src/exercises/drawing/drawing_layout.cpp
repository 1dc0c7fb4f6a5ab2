/*
 * Fits an item into a room by the tighter of the two side ratios, keeping its proportions.
 */
#include "exercises/drawing/drawing_layout.h"

#include <algorithm>

#include "platform/stage/item.h"

namespace quorvia::drawing {

void FitIntoRoom(Item& item, const QRectF& room) {
  const QRectF own = item.Rect();
  const double zoom = std::min(room.width() / own.width(), room.height() / own.height());
  item.setScale(zoom);
  // The item's own centre is scaled too, because the zoom works from the item's origin.
  item.setPos(room.center() - own.center() * zoom);
}

}  // namespace quorvia::drawing
