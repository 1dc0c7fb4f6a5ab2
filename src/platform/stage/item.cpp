/*
 * Gives stage items their geometry and pointer handling, and sets them in rows. A left press on an
 * item with a click handler is remembered, and the release runs that handler if the pointer is
 * still within the rectangle. Sizes and positions are in the parent's coordinates, hits in the
 * item's own.
 */
#include "platform/stage/item.h"

#include <QGraphicsSceneMouseEvent>

#include "platform/rectangles.h"
#include "platform/stage/screen.h"
#include "platform/stage/stage_window.h"

namespace quorvia {
namespace {

// Outlines and tone marks may reach this far beyond an item's rectangle.
constexpr double kInkMargin = 90;

double RowWidth(const std::vector<Item*>& items, double gap) {
  // Starts one gap short, as n items have n - 1 gaps: widths 100 and 200 with a gap of 20 give
  // 320.
  double width = -gap;
  for (const Item* item : items) width += item->Rect().width() + gap;
  return width;
}

}  // namespace

Item::Item(Item* parent, const QRectF& area) : QGraphicsObject(parent), size_(area.size()) { setPos(area.topLeft()); }

void Item::RemoveChildren() { qDeleteAll(childItems()); }

void Item::SetArea(const QRectF& area) {
  // Must come before the size changes, since boundingRect follows it and the scene would keep
  // stale bounds.
  prepareGeometryChange();
  size_ = area.size();
  setPos(area.topLeft());
}

void Item::OnClick(std::function<void()> click) {
  click_ = std::move(click);
  setAcceptHoverEvents(true);
  setCursor(Qt::PointingHandCursor);
}

void Item::OnHover(std::function<void(bool)> hover) {
  hover_ = std::move(hover);
  setAcceptHoverEvents(true);
}

// The cast is unchecked: the item must already be in a scene whose parent is a StageWindow.
StageWindow& Item::Window() const { return *static_cast<StageWindow*>(scene()->parent()); }

MediaLibrary& Item::Media() const { return Window().Display().Media(); }

QRectF Item::boundingRect() const { return Inset(Rect(), -kInkMargin); }

// Hits count on the bare rectangle, without the ink margin of boundingRect.
QPainterPath Item::shape() const {
  QPainterPath path;
  path.addRect(Rect());
  return path;
}

void Item::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  // A press not accepted here passes to the items beneath, and at last to the window's
  // OnBackgroundPress.
  pressed_ = click_ && event->button() == Qt::LeftButton;
  event->setAccepted(pressed_);
  if (pressed_) update();
}

void Item::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !std::exchange(pressed_, false)) return;
  update();
  // The handler runs from a copy, since it may remove this item.
  if (Rect().contains(event->pos())) std::function<void()>{click_}();
}

void Item::SetHovered(bool hovered) {
  hovered_ = hovered;
  update();
  if (hover_) hover_(hovered);
}

double PlaceInRow(const std::vector<Item*>& items, double left, double middle, double gap) {
  for (Item* item : items) {
    item->setPos(left, middle - item->Rect().height() / 2);
    left += item->Rect().width() + gap;
  }
  // Takes back the gap added after the last item.
  return left - gap;
}

void PlaceInRowEndingAt(const std::vector<Item*>& items, double right, double middle, double gap) {
  PlaceInRow(items, right - RowWidth(items, gap), middle, gap);
}

void PlaceInRowAround(const std::vector<Item*>& items, double centre, double middle, double gap) {
  PlaceInRow(items, centre - RowWidth(items, gap) / 2, middle, gap);
}

}  // namespace quorvia
