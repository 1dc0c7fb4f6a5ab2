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

  // A place that a piece may land on, and what else a child aims at to put it there: the bucket under a pitcher's
  // place, the pan that holds the weights, the board that holds the cells.
  struct Place {
    QRectF Area;
    bool Free = true;
    QRectF Target;
  };

  Draggable(Item* parent, const QRectF& area);

  // Where a piece let go at `dropped` lands, as a child aims it: of the free places that the piece covers a part of,
  // themselves or their target, the one whose middle is nearest the piece's, and of equally near ones the first. None
  // sends it home.
  static std::optional<std::size_t> LandingPlace(const QRectF& dropped, std::span<const Place> places);
  // For the robot pupil: where a child lets a piece go over a target, its middle a little off the target's, in one of
  // four ways by `turn`.
  static QPointF AimOver(const QRectF& target, int turn);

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
