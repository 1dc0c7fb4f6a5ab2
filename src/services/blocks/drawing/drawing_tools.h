#pragma once

#include <functional>

#include "core/geometry/unit_rulers.h"
#include "platform/stage/item.h"

namespace quorvia {

// Where a tool ends when it is let go with its top left corner at `top_left`, in twips of its board.
QPointF SetSquareRelease(QPointF top_left);
QPointF RulerRelease(QPointF top_left);
// The same for the measuring ruler of a unit, whose picture is large and mostly clear.
QPointF MeasuringRulerRelease(QPointF top_left);
// The same for a set square over a board of angles, which is larger.
QPointF AngleSetSquareRelease(QPointF top_left);

// A set square or a ruler on a board, which the pupil drags with any button and turns to its next position by a
// double-click. It takes presses only on what it draws, so the dots under a set square's clear middle stay reachable.
// Positions count from 1; the set squares of a board share one counter, so the next double-click on either shows the
// position after the last one shown.
// A ruler of a unit is a measuring ruler, which turns flat, falling and rising, or a straight ruler, which does not
// turn; both take presses only on their body, so that the board beside the scale edge stays within reach.
class DrawingTool : public Item {
 public:
  enum class Kind { SetSquare, Ruler, MeasuringRuler, StraightRuler };
  static constexpr int kSetSquarePositions = 6;
  static constexpr int kRulerPositions = 3;

  // `origin` is where the board's own twips begin in the parent, which the release limits count in.
  DrawingTool(Item* parent, Kind kind, QPointF top_left, QPointF origin, int& counter);
  // A ruler of a unit.
  DrawingTool(Item* parent, Kind kind, RulerUnit unit, QPointF top_left, QPointF origin, int& counter);

  QPointF TopLeft() const { return pos() + origin_; }
  void SetTopLeft(QPointF top_left) { setPos(top_left - origin_); }
  int Position() const { return position_; }
  // Where the tool ends when it is let go, instead of its kind's own rule.
  void SetRelease(std::function<QPointF(QPointF top_left)> release) { release_ = std::move(release); }
  // Heard at every press, before the tool moves.
  void OnGrab(std::function<void()> grab) { grab_heard_ = std::move(grab); }
  // A tool that stays behind the marks made beside it.
  void KeepBehind() { keeps_behind_ = true; }
  // Of a ruler of a unit, in its present pose, in the tool's own twips.
  RulerShape Ruler() const;
  // A movable tool takes no room of the layout; the board clips what strays past it.
  std::optional<Footprint> Occupies() const override;

  // A turned set square may reach past its box.
  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  // By its shape even on a board that clips it, where the scene would take its whole bounding box.
  bool contains(const QPointF& point) const override { return shape().contains(point); }
  bool collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const override;

 private:
  void Paint(QPainter& painter) override;
  void Draw(QPainter& painter) const;
  QPolygonF Outline() const;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

  void PaintUnitRuler(QPainter& painter) const;

  Kind kind_;
  RulerUnit unit_ = RulerUnit::Centimetre;
  QPointF origin_;
  int& counter_;
  int position_ = 1;
  QPointF grab_;  // the press, in the parent's coordinates
  QPointF grabbed_at_;
  std::function<QPointF(QPointF)> release_;
  std::function<void()> grab_heard_;
  bool keeps_behind_ = false;
};

}  // namespace quorvia
