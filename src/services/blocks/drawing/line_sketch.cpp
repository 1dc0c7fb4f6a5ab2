/*
 * Turns mouse presses, drags and hovering into steps of a SketchedLine and paints the result with
 * its letters and cross. The sketch does not know PenAndEraser: it asks its rules at each press
 * whether drawing is allowed and whether to erase. Edits of the line go through Changed, which
 * repaints and then tells the owner. The free paint functions at the end set their own pens and
 * brushes and leave them set on the painter.
 */
#include "services/blocks/drawing/line_sketch.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "platform/look.h"
#include "platform/rectangles.h"
#include "services/answers/answer.h"
#include "services/blocks/drawing/point_letters.h"
#include "services/palette.h"
#include "services/windows/button.h"

namespace quorvia {
namespace {

// For a letter on the left; PaintLetteredPoint flips the x alone for the right, so a point at
// (1000, 1000) has its letter about (770, 750) or (1230, 750).
constexpr QPointF kLetterOffset{-230, -250};
constexpr QSizeF kLetterBox{400, 400};
constexpr double kLineWidth = 30;
constexpr double kCrossArm = 150;
constexpr QColor kGreyed{0x9A, 0x9A, 0x9A};
constexpr double kFadedTool = 0.45;

}  // namespace

// The buttons' handlers hold this object's address, so it must stay in place for as long as they
// can be clicked.
PenAndEraser::PenAndEraser(Item& stage, ToolTip& tips, const QRectF& pen, const QRectF& eraser,
                           std::function<void()> on_change)
    : on_change_(std::move(on_change)) {
  pen_ = &Named("btnClick(0)", stage.Add<Button>("btnWriteN.swf", pen, tips, "Vẽ", [this] { Choose(false); }));
  eraser_ = &Named("btnClick(1)", stage.Add<Button>("btnTay.swf", eraser, tips, "Xóa", [this] { Choose(true); }));
  Show();
}

// The callback runs after the new state is set, and also when the tool already in use is chosen
// again.
void PenAndEraser::Choose(bool erasing) {
  if (away_) return;
  erasing_ = erasing;
  Show();
  if (on_change_) on_change_();
}

// Bringing the tools back selects the pencil again. The callback is not run here, so a caller that
// depends on the tool must refresh itself.
void PenAndEraser::PutAway(bool away) {
  away_ = away;
  if (!away) erasing_ = false;
  Show();
}

void PenAndEraser::Show() {
  pen_->setVisible(!away_);
  eraser_->setVisible(!away_);
  pen_->setOpacity(erasing_ ? kFadedTool : 1);
  eraser_->setOpacity(erasing_ ? 1 : kFadedTool);
}

LineSketch::LineSketch(Item* parent, const QRectF& area, const QRectF& band, Rules rules)
    : Item(parent, area), line_(band), rules_(std::move(rules)) {
  setAcceptedMouseButtons(Qt::LeftButton);
  // Without hover events the line could not follow the pointer while no button is held.
  setAcceptHoverEvents(true);
  setCursor(Qt::CrossCursor);
}

void LineSketch::CancelLine() { Changed(line_.Cancel()); }

void LineSketch::Clear() {
  line_.Clear();
  marked_wrong_ = false;
  Changed(true);
}

void LineSketch::MarkWrong(bool wrong) {
  marked_wrong_ = wrong;
  update();
}

// Steps that report no change stop here, so moving the pointer over an idle board neither repaints
// nor calls the owner.
void LineSketch::Changed(bool changed) {
  if (!changed) return;
  update();
  if (rules_.OnChange) rules_.OnChange();
}

void LineSketch::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  // Reset before the early returns, so that a refused press or an erasing one leaves no earlier
  // start for its release to act on.
  started_by_press_ = false;
  if (rules_.MayDraw && !rules_.MayDraw()) return;
  const QPointF at = event->pos();
  if (rules_.IsErasing && rules_.IsErasing()) return Changed(line_.PressWithEraser(at));
  const bool was_one_point = line_.Now() == SketchedLine::Stage::OnePoint;
  Changed(line_.PressWithPencil(at));
  // True only for the press that takes the line from one point to following; the press that sets
  // the first point or ends the line leaves its release without effect.
  started_by_press_ = was_one_point && line_.Now() == SketchedLine::Stage::Following;
}

void LineSketch::mouseMoveEvent(QGraphicsSceneMouseEvent* event) { Changed(line_.Move(event->pos())); }

// A drag from the first point ends the line where it is let go, unless it never left the point.
void LineSketch::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // The flag is cleared whatever the stage is. The stage is tested too because the line may have
  // been dropped during the drag, and the release must not press again then.
  if (!std::exchange(started_by_press_, false) || line_.Now() != SketchedLine::Stage::Following) return;
  if (!line_.IsOnFirst(event->pos())) Changed(line_.PressWithPencil(event->pos()));
}

void LineSketch::hoverMoveEvent(QGraphicsSceneHoverEvent* event) { Changed(line_.Move(event->pos())); }

void LineSketch::Paint(QPainter& painter) {
  const std::optional<QPointF> first = line_.First();
  if (!first) return;
  const bool finished = line_.Now() == SketchedLine::Stage::Finished;
  const QColor ink = marked_wrong_ ? kGreyed : palette::kEntry.OnBoard;
  if (line_.Now() == SketchedLine::Stage::Following || finished) {
    painter.setPen(QPen(ink, kLineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(*first, finished ? *line_.Second() : line_.Pointer()));
  }
  const QColor dot = marked_wrong_ ? kGreyed : colour::kRed;
  const QColor letter = marked_wrong_ ? kGreyed : kPointLetterText.Colour;
  // Letters stand outward: with A at x 3000 and B at x 1000, A's goes right and B's left. Until
  // the line is finished there is no second point to read, and A's letter stays left.
  const bool leftward = finished && line_.Second()->x() < first->x();
  PaintLetteredPoint(painter, *first, "A", dot, letter, leftward ? LetterSide::Right : LetterSide::Left);
  if (finished) {
    PaintLetteredPoint(painter, *line_.Second(), "B", dot, letter, leftward ? LetterSide::Left : LetterSide::Right);
    if (marked_wrong_) PaintCross(painter, (*first + *line_.Second()) / 2);
  }
}

// Needs the pencil in use and drawing allowed. The second click is released on the first point, so
// the line goes on following until the last click; from x 900 to 1800 the pointer passes 1200 and
// 1500.
void LineSketch::Draw(Hand& hand, QPointF from, QPointF to) const {
  hand.Click(*this, from);
  hand.Click(*this, from);
  hand.MoveAlong(*this, {from + (to - from) / 3, from + (to - from) * 2 / 3, to});
  hand.Click(*this, to);
}

void PaintPoint(QPainter& painter, QPointF at, QColor dot) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(dot);
  painter.drawEllipse(at, kPointDotRadius, kPointDotRadius);
}

void PaintLetteredPoint(QPainter& painter, QPointF at, const QString& letter, QColor dot, QColor letter_colour,
                        LetterSide side) {
  PaintPoint(painter, at, dot);
  const QPointF offset(side == LetterSide::Left ? kLetterOffset.x() : -kLetterOffset.x(), kLetterOffset.y());
  DrawLine(painter, RectAround(at + offset, kLetterBox), letter, kPointLetterText.Coloured(letter_colour));
}

// Each stroke reaches kCrossArm both ways, so about (2000, 500) the first runs from (1850, 350) to
// (2150, 650).
void PaintCross(QPainter& painter, QPointF middle) {
  painter.setPen(QPen(palette::kWrong.OnBoard, 40, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(middle + QPointF(-kCrossArm, -kCrossArm), middle + QPointF(kCrossArm, kCrossArm));
  painter.drawLine(middle + QPointF(-kCrossArm, kCrossArm), middle + QPointF(kCrossArm, -kCrossArm));
}

}  // namespace quorvia
