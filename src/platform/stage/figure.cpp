/*
 * Scales and places a group of items so that it fills its room without passing its largest zoom.
 * Each fit first carries out the wrapping that WrapFirst left pending, because a new text width
 * changes what Extent then measures. Fit centres everything, hidden items included, while
 * FitAround centres what shows and uses the hidden items only as a limit.
 */
#include "platform/stage/figure.h"

#include <algorithm>
#include <array>

#include "platform/stage/label.h"

namespace quorvia {
namespace {

// The offset along one axis that brings the middle of `shown` to the middle of the room, within what keeps `whole`
// inside the reach.
double Offset(double shown_middle, double whole_low, double whole_high, double room_middle, double reach_low,
              double reach_high) {
  // With the shown middle at 50, the whole from 0 to 300, the room's middle at 200 and a reach
  // from 0 to 400, the wish is 150 but the limit 100, so the whole ends at 400. The max keeps the
  // limits in order, as std::clamp requires, when the whole is wider than the reach.
  return std::clamp(room_middle - shown_middle, reach_low - whole_low,
                    std::max(reach_low - whole_low, reach_high - whole_high));
}

// A wider text that fits the figure no larger is not worth its longer lines.
constexpr double kWorthRewrapping = 1.01;
constexpr int kWidthSteps = 24;

}  // namespace

void WrapToFit(Figure& figure, Label& text, double narrowest, double widest, const QSizeF& reach) {
  const QRectF before = text.Area();
  // What stands below the text and what beside it reaches lowest moves down as the text grows, what stands right of
  // it moves right as it widens, and the rest stays; each is measured as all of it, and as what shows.
  enum Side { kStays, kBelow, kRight };
  std::array<QRectF, 3> shown;
  std::array<QRectF, 3> whole;
  std::vector<std::pair<Item*, Side>> moved;
  for (QGraphicsItem* child : figure.childItems()) {
    auto* item = static_cast<Item*>(child);
    if (item == &text) continue;
    const QRectF area = item->mapRectToParent(item->Rect() | Extent(*item));
    // Below is tested first, so an item both below and to the right moves only down. The 1
    // forgives small overlaps.
    const Side side = item->y() >= before.bottom() - 1 ? kBelow : item->x() >= before.right() - 1 ? kRight : kStays;
    whole[side] |= area;
    if (item->isVisible()) shown[side] |= area;
    if (side != kStays) moved.emplace_back(item, side);
  }
  const double beside_foot = (whole[kStays] | whole[kRight]).bottom();
  const auto lowered = [&](double bottom) {
    // Only growth past the foot of what stands beside counts: with the text's bottom at 100 and
    // that foot at 160, growing to 140 moves nothing, growing to 200 moves by 40.
    return QPointF(0, std::max(bottom, beside_foot) - std::max(before.bottom(), beside_foot));
  };
  const QSizeF room = figure.Room().size();
  const QSizeF whole_room = reach.isEmpty() ? room : reach;
  // Shaped once for all the widths tried.
  const WrappedText wrapped(text.Shown(), text.Style());
  // Works out the zoom for a width without touching any item, so widths can be tried freely.
  const auto zoom_at = [&](double width) {
    const QRectF story(before.topLeft(), QSizeF(width, wrapped.Height(width)));
    const QPointF down = lowered(story.bottom());
    const QPointF across(width - before.width(), 0);
    const auto all = [&](const std::array<QRectF, 3>& parts) {
      return parts[kStays] | story | parts[kBelow].translated(down) | parts[kRight].translated(across);
    };
    const QRectF seen = all(shown);
    const QRectF every = all(whole);
    return std::min({figure.LargestZoom(), room.width() / seen.width(), room.height() / seen.height(),
                     whole_room.width() / every.width(), whole_room.height() / every.height()});
  };
  double best_width = before.width();
  double best = zoom_at(best_width) * kWorthRewrapping;
  // Tries 25 widths, both ends included: from 240 to 480 in steps of 10. Of equally good ones the
  // first, narrowest, wins.
  for (int step = 0; step <= kWidthSteps; ++step) {
    const double width = narrowest + (widest - narrowest) * step / kWidthSteps;
    if (const double zoom = zoom_at(width); zoom > best) {
      best = zoom;
      best_width = width;
    }
  }
  text.SetWidth(best_width);
  // Measured again from the label itself, now that it has its final width.
  const QPointF down = lowered(text.Area().bottom());
  const QPointF across(text.Area().width() - before.width(), 0);
  for (const auto& [item, side] : moved) {
    const QPointF by = side == kBelow ? down : across;
    item->moveBy(by.x(), by.y());
  }
}

QRectF Extent(const QGraphicsItem& group, bool shown_only) {
  QRectF extent;
  for (const QGraphicsItem* child : group.childItems()) {
    if (shown_only && !child->isVisible()) continue;
    // Measures in the group's own coordinates, so the group's present scale and position do not
    // matter and a fit can be repeated. Each child must be an Item for the cast to hold.
    extent |= child->mapRectToParent(static_cast<const Item*>(child)->Rect() | Extent(*child, shown_only));
  }
  return extent;
}

void Figure::WrapFirst(Label& text, double narrowest, double widest, const QSizeF& reach) {
  // Keeps a pointer, so the label must live until the next fit. A later call replaces the request.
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
  // A point p lands at position + p * zoom: with the extent's middle at 100, zoom 1.6 and the
  // room's middle at 400, the position is 240.
  setPos(room_.center() - extent.center() * zoom);
}

void Figure::FitAround(const QRectF& room, const QRectF& reach) {
  WrapPending();
  const QRectF whole = Extent(*this);
  const QRectF shown = Extent(*this, true);
  // With nothing showing there is no middle to centre on, so the hidden items are fitted instead.
  if (shown.isEmpty() || !reach.contains(room)) return FitInto(room);
  room_ = room;
  const double zoom = std::min({largest_zoom_, room.width() / shown.width(), room.height() / shown.height(),
                                reach.width() / whole.width(), reach.height() / whole.height()});
  setScale(zoom);
  // Offset works in the parent's coordinates, hence each edge times the zoom.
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
