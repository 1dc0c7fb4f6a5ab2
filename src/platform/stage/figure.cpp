#include "platform/stage/figure.h"

#include <algorithm>

#include "platform/stage/label.h"

namespace quorvia {
namespace {

// The offset along one axis that brings the middle of `shown` to the middle of the room, within what keeps `whole`
// inside the reach.
double Offset(double shown_middle, double whole_low, double whole_high, double room_middle, double reach_low,
              double reach_high) {
  return std::clamp(room_middle - shown_middle, reach_low - whole_low,
                    std::max(reach_low - whole_low, reach_high - whole_high));
}

// A wider text that fits the figure no larger is not worth its longer lines.
constexpr double kWorthRewrapping = 1.01;
constexpr int kWidthSteps = 24;

}  // namespace

void WrapToFit(Figure& figure, Label& text, double narrowest, double widest, const QSizeF& reach) {
  const QRectF before = text.Area();
  // What stays where it is, and what stands below the text; what shows, and all.
  QRectF shown_beside, shown_below, beside, below;
  std::vector<Item*> moved;
  for (QGraphicsItem* child : figure.childItems()) {
    auto* item = static_cast<Item*>(child);
    if (item == &text) continue;
    const QRectF area = item->mapRectToParent(item->Rect() | Extent(*item));
    const bool is_below = item->y() >= before.bottom() - 1;
    (is_below ? below : beside) |= area;
    if (item->isVisible()) (is_below ? shown_below : shown_beside) |= area;
    if (is_below) moved.push_back(item);
  }
  const QSizeF room = figure.Room().size();
  const QSizeF whole_room = reach.isEmpty() ? room : reach;
  const auto zoom_at = [&](double width) {
    const QRectF story(before.topLeft(), QSizeF(width, text.Style().WrappedHeight(text.Text(), width)));
    const double grown = story.bottom() - before.bottom();
    const QRectF shown = shown_beside | story | shown_below.translated(0, grown);
    const QRectF whole = beside | story | below.translated(0, grown);
    return std::min({figure.LargestZoom(), room.width() / shown.width(), room.height() / shown.height(),
                     whole_room.width() / whole.width(), whole_room.height() / whole.height()});
  };
  double best_width = before.width();
  double best = zoom_at(best_width) * kWorthRewrapping;
  for (int step = 0; step <= kWidthSteps; ++step) {
    const double width = narrowest + (widest - narrowest) * step / kWidthSteps;
    if (const double zoom = zoom_at(width); zoom > best) {
      best = zoom;
      best_width = width;
    }
  }
  text.SetWidth(best_width);
  const double grown = text.Area().bottom() - before.bottom();
  for (Item* item : moved) item->moveBy(0, grown);
}

QRectF Extent(const QGraphicsItem& group, bool shown_only) {
  QRectF extent;
  for (const QGraphicsItem* child : group.childItems()) {
    if (shown_only && !child->isVisible()) continue;
    extent |= child->mapRectToParent(static_cast<const Item*>(child)->Rect() | Extent(*child, shown_only));
  }
  return extent;
}

void Figure::WrapFirst(Label& text, double narrowest, double widest, const QSizeF& reach) {
  pending_ = Wrapping{&text, narrowest, widest, reach};
}

void Figure::WrapPending() {
  if (!pending_) return;
  const Wrapping wrapping = *pending_;
  pending_.reset();
  WrapToFit(*this, *wrapping.Text, wrapping.Narrowest, wrapping.Widest, wrapping.Reach);
}

void Figure::Fit() {
  WrapPending();
  const QRectF extent = Extent(*this);
  if (extent.isEmpty()) return;
  const double zoom = std::min({largest_zoom_, room_.width() / extent.width(), room_.height() / extent.height()});
  setScale(zoom);
  setPos(room_.center() - extent.center() * zoom);
}

void Figure::FitAround(const QRectF& room, const QRectF& reach) {
  WrapPending();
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
