/*
 * Moves an item with the mouse by lending it to the stage during a drag, and works out where a
 * dropped piece lands. A press remembers parent, position and grip; a release or a lost mouse grab
 * undoes the loan through GoHome. A non-null `home_parent_` is what marks a drag as running.
 */
#include "services/blocks/moving/draggable.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>

#include <cmath>

#include "platform/stage/stage_window.h"

namespace quorvia {

Draggable::Draggable(Item* parent, const QRectF& area) : Item(parent, area) {
  setAcceptHoverEvents(true);
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::OpenHandCursor);
}

std::optional<std::size_t> Draggable::LandingPlace(const QRectF& dropped, std::span<const Place> places) {
  std::optional<std::size_t> nearest;
  double nearest_distance = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Place& place = places[i];
    // An empty Target adds nothing to Area.
    if (!place.Free || !dropped.intersects(place.Area | place.Target)) continue;
    const QPointF offset = place.Area.center() - dropped.center();
    const double distance = std::hypot(offset.x(), offset.y());
    // At distances 5, 3 and 3 the second place wins, since an equal distance doesn't replace it.
    if (nearest && distance >= nearest_distance) continue;
    nearest = i;
    nearest_distance = distance;
  }
  return nearest;
}

// Turn 5 takes entry 1: over a target 100 by 200, the aim is 12 left of and 24 below its middle.
QPointF Draggable::AimOver(const QRectF& target, int turn) {
  static constexpr QPointF kOff[] = {{0.15, -0.1}, {-0.12, 0.12}, {0.1, 0.15}, {-0.15, -0.12}};
  const QPointF off = kOff[std::abs(turn) % 4];
  return target.center() + QPointF(off.x() * target.width(), off.y() * target.height());
}

void Draggable::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  if (home_parent_ || event->button() != Qt::LeftButton) return;
  if (OnPick && !OnPick()) return event->ignore();
  home_parent_ = parentItem();
  home_ = pos();
  grip_ = event->pos();
  // The item's magnification relative to the stage, read before the change of parent loses it.
  const double zoom = sceneTransform().m11() / Window().Stage().sceneTransform().m11();
  setParentItem(&Window().Stage());
  setScale(zoom);
  mouseMoveEvent(event);
}

void Draggable::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  if (home_parent_) setPos(event->scenePos() - grip_ * scale());
}

void Draggable::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (!home_parent_ || event->button() != Qt::LeftButton) return;
  // Measured before GoHome, while the parent is still the stage.
  const Drop drop{event->scenePos(), mapRectToParent(Rect())};
  GoHome();
  // Calls a copy, because removing the item destroys OnDrop too.
  if (const auto handler = OnDrop) handler(drop);
}

bool Draggable::sceneEvent(QEvent* event) {
  // The release never comes when another window takes the mouse in the middle of a drag.
  if (event->type() == QEvent::UngrabMouse && home_parent_) GoHome();
  return Item::sceneEvent(event);
}

void Draggable::GoHome() {
  setParentItem(std::exchange(home_parent_, nullptr));
  setScale(1);
  setPos(home_);
}

}  // namespace quorvia
