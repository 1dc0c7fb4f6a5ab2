/*
 * Fills a plate's rounded rectangle without an outline, which would overstep it.
 */
#include "platform/stage/shapes.h"

#include <QPainter>

namespace quorvia {

void Plate::Paint(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill_);
  painter.drawRoundedRect(Rect(), radius_, radius_);
}

}  // namespace quorvia
