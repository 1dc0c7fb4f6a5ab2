#pragma once

#include <functional>

#include "core/geometry/sketched_line.h"
#include "platform/stage/item.h"

namespace quorvia {

class Button;
class Hand;
class ToolTip;

// The pencil and the eraser: two buttons, of which the one in use shows bright.
class PenAndEraser {
 public:
  PenAndEraser(Item& stage, ToolTip& tips, const QRectF& pen, const QRectF& eraser, std::function<void()> on_change);

  bool IsErasing() const { return erasing_; }
  void Choose(bool erasing);
  // After a check the tools are put away until the problem is tried again.
  void PutAway(bool away);

 private:
  void Show();

  Button* pen_;
  Button* eraser_;
  std::function<void()> on_change_;
  bool erasing_ = false;
  bool away_ = false;
};

// A board's layer on which the pupil draws one level segment and its two points with the pencil, or erases them, as
// SketchedLine rules. The line follows the pointer with no button held, and a drag from the first point ends it too.
class LineSketch : public Item {
 public:
  struct Rules {
    std::function<bool()> MayDraw;
    std::function<bool()> IsErasing;
    std::function<void()> OnChange;
  };

  // A line that follows the pointer out of `band` is dropped.
  LineSketch(Item* parent, const QRectF& area, const QRectF& band, Rules rules);

  const SketchedLine& Line() const { return line_; }
  void CancelLine();
  void Clear();
  // A line judged wrong turns grey under a cross.
  void MarkWrong(bool wrong);
  bool IsMarkedWrong() const { return marked_wrong_; }

  // For the robot pupil, by mouse: a point, a press on it, a move and a press at the end; or the eraser's press.
  void Draw(Hand& hand, QPointF from, QPointF to) const;

 private:
  void Paint(QPainter& painter) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
  void Changed(bool changed);

  SketchedLine line_;
  Rules rules_;
  bool marked_wrong_ = false;
  bool started_by_press_ = false;  // the press that is held started the line
};

// The dot of a point of a board, and a lettered point: the dot with its letter above and to the left.
inline constexpr double kPointDotRadius = 45;
void PaintPoint(QPainter& painter, QPointF at, QColor dot);
// The letter stands above the point, on the side away from the segment that ends there, so that it keeps clear of
// the segment and of a cross over it.
enum class LetterSide { Left, Right };
void PaintLetteredPoint(QPainter& painter, QPointF at, const QString& letter, QColor dot, QColor letter_colour,
                        LetterSide side = LetterSide::Left);
// A cross over a wrong line, at its middle.
void PaintCross(QPainter& painter, QPointF middle);

}  // namespace quorvia
