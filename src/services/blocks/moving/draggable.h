#pragma once

#include <optional>
#include <span>

#include "platform/stage/item.h"

namespace quorvia {

// An item that follows the pointer, above everything else, while the mouse button is held. Let go, it is back in its
// place before OnDrop hears of it. It keeps the size at which it was shown, also in a magnified figure.
class Draggable : public Item {
 public:
  // Where it was let go, on the stage.
  struct Drop {
    QPointF Pointer;
    QRectF Area;  // on the stage too
  };

  // A place that a piece may land on.
  struct Place {
    QRectF Area;
    bool Free = true;
  };

  Draggable(Item* parent, const QRectF& area);

  // Where a piece let go at `dropped` lands: the first free place, in index order, whose top left corner lies within
  // half the piece's width of the piece's own. None sends it home.
  static std::optional<std::size_t> LandingPlace(const QRectF& dropped, std::span<const Place> places);
  // The same for places that lie closer together than half a piece's width: of the free places within reach, the one
  // whose corner is nearest, and of equally near ones the first.
  static std::optional<std::size_t> NearestLandingPlace(const QRectF& dropped, std::span<const Place> places);

  // Asked at the press; false leaves the item where it is.
  std::function<bool()> OnPick;
  // The handler may remove the item.
  std::function<void(const Drop&)> OnDrop;

 private:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  bool sceneEvent(QEvent* event) override;
  void GoHome();

  QGraphicsItem* home_parent_ = nullptr;  // set during a drag
  QPointF home_;
  QPointF grip_;
};

}  // namespace quorvia
