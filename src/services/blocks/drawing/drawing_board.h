#pragma once

#include <functional>
#include <optional>

#include "core/geometry/dot_board.h"
#include "platform/stage/item.h"
#include "services/blocks/drawing/point_letters.h"

namespace quorvia {

class Hand;

// A board of lettered dots, in its own twips, on which the pupil joins dots with strokes: a press on a dot, a move,
// and a press on another (or a drag from one to the other). The pointer is followed with no button held; a press on
// the bare board or a move out of the drawing band drops the stroke. Crosses sit on the middle of the segments they
// mark, and a click on one hands it to the window. A dot's letter, as large on the stage as a board's text however
// the board is fitted, stands toward its offset where it keeps clear of the segments shown, the dots and the letters
// before it, else nearby.
class DrawingBoard : public Item, public LetteredDrawing {
 public:
  // A dot takes presses in a square of this side around its point.
  static constexpr double kDotTarget = 225;
  static constexpr double kMarkSide = 525;

  struct Dot {
    QPointF At;
    bool IsShown = true;  // a hidden dot takes no presses
    bool HasRing = true;
    bool ShowsLetter = true;
    QPointF LetterOffset{-190, -190};  // the side of the point on which its letter would rather stand
  };
  struct Grid {
    QPointF Origin;
    QSizeF Step;
    int Columns = 0;
    int Rows = 0;
  };
  struct Rules {
    QRectF Band;                     // a move out of it drops the stroke
    std::function<bool()> MayStart;  // whether a stroke may begin
    std::function<void(int segment)> OnStroke;
    std::function<void(int segment)> OnMarkClick;
  };

  // The model's points stand at the dots' places, index for index.
  DrawingBoard(Item* parent, const QRectF& area, std::vector<GridPoint> points, std::vector<Dot> dots);

  void SetRules(Rules rules) { rules_ = std::move(rules); }
  DotBoard& Model() { return model_; }
  const DotBoard& Model() const { return model_; }
  void SetGrid(const Grid& grid) { grid_ = grid; }
  // Draws the model again after a change that the board did not make.
  void Refresh();
  void DropStroke();

  QPointF PlaceOf(int point) const { return dots_[point].At; }
  void ShowDot(int point, bool shown) {
    dots_[point].IsShown = shown;
    update();
  }
  std::optional<int> DotAt(QPointF point) const;
  // Placed afresh for what the board shows now.
  const LetterPlaces& Letters() const override;
  // What else is drawn over the board, which its letters keep clear of too.
  void SetDrawnOver(std::function<void(LetterPlaces&)> drawn) { drawn_over_ = std::move(drawn); }
  QPointF MarkCentre(int segment) const;

  // For the robot pupil, by mouse alone: a stroke from one dot to another.
  void Stroke(Hand& hand, int from, int to) const;

 protected:
  void Paint(QPainter& painter) override;

 private:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

  void Track(QPointF pointer);
  void EndAt(int dot);
  std::optional<int> MarkAt(QPointF point) const;

  DotBoard model_;
  std::vector<Dot> dots_;
  mutable LetterPlaces letters_;
  std::function<void(LetterPlaces&)> drawn_over_;
  Rules rules_;
  std::optional<Grid> grid_;
  std::optional<int> start_;  // of the stroke being drawn
  QPointF pointer_;
  bool dragged_ = false;  // since the press that started the stroke
};

// The colour of a segment's meaning on the board.
QColor InkColour(Ink ink);

}  // namespace quorvia
