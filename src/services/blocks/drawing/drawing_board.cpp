/*
 * Turns presses and moves of the mouse into strokes between dots and paints the result, with
 * start_ as the one sign that a stroke is under way. A press on a dot sets it, moves with or
 * without a button held pass through Track, and EndAt or DropStroke clears it. EndAt hands the
 * stroke to the model, and Paint reads the segments back from there. Segments name their ends by
 * index into dots_, so the model's points and the dots must keep the same order.
 */
#include "services/blocks/drawing/drawing_board.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <array>

#include "platform/media/picture.h"
#include "platform/rectangles.h"
#include "services/answers/answer.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr double kSegmentWidth = 40;
constexpr double kRingRadius = 60;
constexpr double kPointRadius = 22;
constexpr double kMarkArm = 150;
constexpr double kMarkWidth = 60;
// A cross whose middle would sit on another segment moves aside, so that both stay clear.
constexpr QPointF kMarkAside{300, 100};
// A cross moves aside when its middle is less than this far from another shown segment.
constexpr double kNearLine = 60;
constexpr QColor kGridLine{0x6F, 0xA0, 0x89, 0x50};
constexpr double kGridLineWidth = 15;
constexpr QColor kFaded{0x8A, 0x99, 0x90};
constexpr int kMoveSteps = 6;

// The clamp keeps the nearest point between the ends. For p (5, 3), a (0, 0) and b (4, 0), t is 20
// / 16, cut to 1, so the distance is measured from b and is about 3.16, not 3. Where a and b
// coincide, t is 0, which avoids a division by zero.
double DistanceToLine(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length_squared = QPointF::dotProduct(d, d);
  const double t = length_squared == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / length_squared, 0.0, 1.0);
  const QPointF nearest = a + t * d;
  return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// The two strokes of the cross on a segment, about its middle.
std::array<QLineF, 2> MarkArms(QPointF c) {
  return {QLineF(c + QPointF(-kMarkArm, -kMarkArm), c + QPointF(kMarkArm, kMarkArm)),
          QLineF(c + QPointF(-kMarkArm, kMarkArm), c + QPointF(kMarkArm, -kMarkArm))};
}

}  // namespace

QColor InkColour(Ink ink) {
  switch (ink) {
    case Ink::Given:
      return palette::kGiven.On(colour::kBoard);
    case Ink::Entry:
      return palette::kEntry.On(colour::kBoard);
    case Ink::Solution:
      return palette::kSolution.On(colour::kBoard);
    case Ink::Surplus:
      break;
  }
  return kFaded;
}

DrawingBoard::DrawingBoard(Item* parent, const QRectF& area, std::vector<GridPoint> points, std::vector<Dot> dots)
    : Item(parent, area), model_(std::move(points)), dots_(std::move(dots)) {
  setAcceptHoverEvents(true);
  // Every button is taken because a right press also has to reach the board: on bare board it
  // drops a stroke under way.
  setAcceptedMouseButtons(Qt::AllButtons);
  setFlag(ItemClipsChildrenToShape);
}

void DrawingBoard::Refresh() { update(); }

void DrawingBoard::DropStroke() {
  start_.reset();
  setCursor(Qt::ArrowCursor);
  update();
}

// Rebuilds the shared letters_ at each call, so a returned reference shows the newest placing.
// Lines, dots and whatever drawn_over_ adds must go in before PlaceTogether, or the letters could
// not keep clear of them.
const LetterPlaces& DrawingBoard::Letters() const {
  letters_.SetStyle(PointLetterTextIn(*this));
  letters_.Clear(Rect());
  const std::vector<Segment>& segments = model_.Segments();
  for (int i = 0; i < std::ssize(segments); ++i) {
    if (!segments[i].IsShown) continue;
    letters_.AddLine(QLineF(PlaceOf(segments[i].From), PlaceOf(segments[i].To)), kSegmentWidth);
    // The cross on a wrong segment is read too: its strokes, though a click takes it in a larger square.
    if (segments[i].IsMarked) {
      for (const QLineF& arm : MarkArms(MarkCentre(i))) letters_.AddLine(arm, kMarkWidth);
    }
  }
  for (const Dot& dot : dots_) {
    if (dot.IsShown) letters_.AddDot(dot.At, dot.HasRing ? kRingRadius : kPointRadius);
  }
  std::vector<LetterPlaces::Wanted> wanted;
  for (int i = 0; i < std::ssize(dots_); ++i) {
    const QString letter = model_.Letter(i);
    if (dots_[i].IsShown && dots_[i].ShowsLetter && !letter.isEmpty()) {
      wanted.push_back({.Point = dots_[i].At, .Letter = letter, .Towards = dots_[i].LetterOffset});
    }
  }
  if (drawn_over_) drawn_over_(letters_, wanted);
  letters_.PlaceTogether(wanted);
  return letters_;
}

// Where the squares of two shown dots overlap, the lower index wins.
std::optional<int> DrawingBoard::DotAt(QPointF point) const {
  for (int i = 0; i < std::ssize(dots_); ++i) {
    if (dots_[i].IsShown && SquareAround(dots_[i].At, kDotTarget).contains(point)) return i;
  }
  return std::nullopt;
}

// Painting, clicks and letter placing all ask here, so a cross that has moved aside is also
// pressed where it is seen.
QPointF DrawingBoard::MarkCentre(int segment) const {
  const Segment& marked = model_.Segments()[segment];
  const QPointF middle = (dots_[marked.From].At + dots_[marked.To].At) / 2;
  for (int other = 0; other < std::ssize(model_.Segments()); ++other) {
    const Segment& s = model_.Segments()[other];
    if (other != segment && s.IsShown && DistanceToLine(middle, dots_[s.From].At, dots_[s.To].At) < kNearLine) {
      return middle + kMarkAside;
    }
  }
  return middle;
}

std::optional<int> DrawingBoard::MarkAt(QPointF point) const {
  const std::vector<Segment>& segments = model_.Segments();
  // Later crosses are painted over earlier ones, so the search runs backwards and finds the
  // topmost first.
  for (int i = static_cast<int>(segments.size()) - 1; i >= 0; --i) {
    if (segments[i].IsShown && segments[i].IsMarked && SquareAround(MarkCentre(i), kMarkSide).contains(point)) {
      return i;
    }
  }
  return std::nullopt;
}

void DrawingBoard::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  const QPointF point = event->pos();
  const bool left = event->button() == Qt::LeftButton;
  const std::optional<int> dot = DotAt(point);
  // While a stroke is under way, crosses take no clicks. A press off the dots drops the stroke
  // whatever the button, and a press on a dot ends it with the left button but leaves it open with
  // another.
  if (start_) {
    if (!dot) return DropStroke();
    if (left) EndAt(*dot);
    return;
  }
  // Tested before a new stroke may start, so a cross lying over a dot gets the click.
  if (const std::optional<int> mark = MarkAt(point); mark && left) {
    if (rules_.OnMarkClick) rules_.OnMarkClick(*mark);
    return update();
  }
  if (!dot || !left || (rules_.MayStart && !rules_.MayStart())) return;
  start_ = dot;
  pointer_ = point;
  dragged_ = false;
  setCursor(Qt::CrossCursor);
  update();
}

void DrawingBoard::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  // A shake of the hand within the start dot's square still counts as a click. With a side of 225,
  // the pointer must go more than 112.5 sideways or up or down from the dot.
  if (start_ && !SquareAround(PlaceOf(*start_), kDotTarget).contains(event->pos())) dragged_ = true;
  Track(event->pos());
}

void DrawingBoard::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // After a plain click the stroke stays open and follows the pointer until a second press. A drag
  // let go away from another dot leaves it open too.
  if (!start_ || !dragged_ || event->button() != Qt::LeftButton) return;
  if (const std::optional<int> dot = DotAt(event->pos()); dot && *dot != *start_) EndAt(*dot);
}

void DrawingBoard::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
  // Track goes first because it may drop the stroke, and the cursor is then chosen for a free
  // pointer.
  Track(event->pos());
  if (!start_) setCursor(DotAt(event->pos()) ? Qt::CrossCursor : Qt::ArrowCursor);
}

void DrawingBoard::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) {
  if (start_) DropStroke();
  Item::hoverLeaveEvent(event);
}

void DrawingBoard::Track(QPointF pointer) {
  pointer_ = pointer;
  if (!start_) return;
  // An empty band sets no limit.
  if (!rules_.Band.isEmpty() && !rules_.Band.contains(pointer)) return DropStroke();
  update();
}

void DrawingBoard::EndAt(int dot) {
  // Needs a stroke under way. start_ is cleared before OnStroke runs, so the window's handler
  // finds the board ready for a new stroke.
  const int from = *std::exchange(start_, std::nullopt);
  setCursor(Qt::ArrowCursor);
  update();
  // The model may return no segment, and then OnStroke is not called.
  if (const std::optional<int> segment = model_.Draw(from, dot, Ink::Entry); segment && rules_.OnStroke) {
    rules_.OnStroke(*segment);
  }
}

void DrawingBoard::Paint(QPainter& painter) {
  if (grid_) {
    // Stroking the many faint lines costs more than all else on the board, so they are drawn once for a place on the
    // screen.
    const Grid grid = *grid_;
    // Lines stand at both ends, so five columns with a step of 300 span 1200.
    const QSizeF span((grid.Columns - 1) * grid.Step.width(), (grid.Rows - 1) * grid.Step.height());
    // The key holds each grid value the drawing depends on. A new value that changes the lines
    // must join it, or an old picture would be shown.
    const QString key = QString("dot grid %1x%2 %3x%4 %5,%6")
                            .arg(grid.Columns)
                            .arg(grid.Rows)
                            .arg(grid.Step.width())
                            .arg(grid.Step.height())
                            .arg(grid.Origin.x())
                            .arg(grid.Origin.y());
    // The negative inset widens the area so that the outer lines keep their full width.
    PaintKept(painter, key, Inset(QRectF(grid.Origin, span), -kGridLineWidth), [&grid, span](QPainter& lines) {
      lines.setPen(QPen(kGridLine, kGridLineWidth));
      for (int c = 0; c < grid.Columns; ++c) {
        const double x = grid.Origin.x() + c * grid.Step.width();
        lines.drawLine(QLineF(x, grid.Origin.y(), x, grid.Origin.y() + span.height()));
      }
      for (int r = 0; r < grid.Rows; ++r) {
        const double y = grid.Origin.y() + r * grid.Step.height();
        lines.drawLine(QLineF(grid.Origin.x(), y, grid.Origin.x() + span.width(), y));
      }
    });
  }
  const std::vector<Segment>& segments = model_.Segments();
  for (const Segment& segment : segments) {
    if (!segment.IsShown) continue;
    painter.setPen(QPen(InkColour(segment.Colour), kSegmentWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(PlaceOf(segment.From), PlaceOf(segment.To)));
  }
  if (start_) {
    painter.setPen(QPen(InkColour(Ink::Entry), kSegmentWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(PlaceOf(*start_), pointer_));
  }
  for (int i = 0; i < std::ssize(dots_); ++i) {
    const Dot& dot = dots_[i];
    if (!dot.IsShown) continue;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::kRed);
    painter.drawEllipse(dot.At, kPointRadius, kPointRadius);
    if (dot.HasRing) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(colour::kRed.lighter(130), 18));
      painter.drawEllipse(dot.At, kRingRadius, kRingRadius);
    }
  }
  // Placed again at each paint, since the model or the dots may have changed since the last one.
  Letters().DrawAll(painter, kPointLetterText.Colour);
  painter.setPen(QPen(palette::kWrong.On(colour::kBoard), kMarkWidth, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < std::ssize(segments); ++i) {
    if (!segments[i].IsShown || !segments[i].IsMarked) continue;
    for (const QLineF& arm : MarkArms(MarkCentre(i))) painter.drawLine(arm);
  }
}

// Draws by two clicks with moves between, not by a drag. Steps run from 1 to 6, so the path leaves
// out the start, already clicked, and ends exactly on the second dot; from 0 to 600 it goes 100,
// 200 and on to 600. The straight path must stay within the band, or the stroke is dropped on the
// way.
void DrawingBoard::Stroke(Hand& hand, int from, int to) const {
  hand.Click(*this, PlaceOf(from));
  const QPointF a = PlaceOf(from);
  const QPointF b = PlaceOf(to);
  std::vector<QPointF> path;
  for (int step = 1; step <= kMoveSteps; ++step) path.push_back(a + (b - a) * step / kMoveSteps);
  hand.MoveAlong(*this, path);
  hand.Click(*this, b);
}

}  // namespace quorvia
