#pragma once

#include <functional>

#include "platform/stage/item.h"

namespace quorvia {

// Where a tool ends when it is let go with its top left corner at `top_left`, in twips of its board.
QPointF SetSquareRelease(QPointF top_left);
QPointF RulerRelease(QPointF top_left);
// The same for a set square over a board of angles, which is larger.
QPointF AngleSetSquareRelease(QPointF top_left);

// A set square or a ruler on a board, which the pupil drags with any button and turns to its next position by a
// double-click. It takes presses only on what it draws, so the dots under a set square's clear middle stay reachable.
// Positions count from 1; the set squares of a board share one counter, so the next double-click on either shows the
// position after the last one shown.
class DrawingTool : public Item {
 public:
  enum class Kind { SetSquare, Ruler };
  static constexpr int kSetSquarePositions = 6;
  static constexpr int kRulerPositions = 3;

  // `origin` is where the board's own twips begin in the parent, which the release limits count in.
  DrawingTool(Item* parent, Kind kind, QPointF top_left, QPointF origin, int& counter);

  QPointF TopLeft() const { return pos() + origin_; }
  void SetTopLeft(QPointF top_left) { setPos(top_left - origin_); }
  int Position() const { return position_; }
  // Where the tool ends when it is let go, instead of its kind's own rule.
  void SetRelease(std::function<QPointF(QPointF top_left)> release) { release_ = std::move(release); }

  QPainterPath shape() const override;
  // By its shape even on a board that clips it, where the scene would take its whole bounding box.
  bool contains(const QPointF& point) const override { return shape().contains(point); }
  bool collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const override;

 private:
  void Paint(QPainter& painter) override;
  QPolygonF Outline() const;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

  Kind kind_;
  QPointF origin_;
  int& counter_;
  int position_ = 1;
  QPointF grab_;  // the press, in the parent's coordinates
  QPointF grabbed_at_;
  std::function<QPointF(QPointF)> release_;
};

}  // namespace quorvia
