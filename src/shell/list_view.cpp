/*
 * Keeps a table of rows with one marked row, and shows a page of it at a time, with a track and
 * thumb when there are more rows than fit. Keys and clicks go through Choose, which marks a row
 * and arms it with chosen_; Activate uses that up. Marking, dragging and the wheel all end in
 * ScrollTo, which alone sets first_row_ and builds the text labels anew, while Paint draws only
 * the shapes behind them.
 */
#include "shell/list_view.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>

#include "platform/stage/label.h"

namespace quorvia {
namespace {

constexpr double kHeaderHeight = 500;
// Room for two lines with air above and below, so that long titles need no smaller type.
constexpr double kRowHeightPerPoint = 60;
constexpr QMarginsF kCellMargins{150, 40, 150, 40};
constexpr double kRowInset = 45;
constexpr double kTrackWidth = 280;
constexpr double kShortestThumb = 500;
constexpr double kRadius = 110;
constexpr int kWheelNotch = 120;

// A cell's text on one line, its blanks one each. The blanks that never break, such as those in "100 000", stay.
QString OnOneLine(const QString& text) {
  // A double negative: whatever is neither a non-blank nor one of the two no-break blanks. Line
  // breaks match too, so a text of two lines becomes one.
  static const QRegularExpression kBreakingBlanks(R"([^\S\x{00A0}\x{202F}]+)");
  return QString(text).replace(kBreakingBlanks, " ").trimmed();
}

}  // namespace

// The page size is fixed here. At 12.5 points a row asks for 750, so an area 8000 high has 7500
// below the header and shows 10 rows. It is at least 1, because RowRect divides by it.
ListView::ListView(Item* parent, const QRectF& area, std::vector<Column> columns, QColor ground, double points)
    : Item(parent, area),
      columns_(std::move(columns)),
      ground_(ground),
      points_(points),
      page_rows_(std::max(1, qRound((area.height() - kHeaderHeight) / (points * kRowHeightPerPoint)))) {
  SetRows({});
}

// The new rows must be in place before Mark, which clamps against their count. The scroll position
// stays as far as the marked row and the new count allow.
void ListView::SetRows(std::vector<Row> rows, int marked) {
  rows_ = std::move(rows);
  Mark(marked);
}

QRectF ListView::Body() const { return Rect().adjusted(0, kHeaderHeight, Scrolls() ? -kTrackWidth : 0, 0); }

QRectF ListView::RowRect(int row) const {
  const double height = Body().height() / page_rows_;
  return {0, kHeaderHeight + (row - first_row_) * height, Body().width(), height};
}

QRectF ListView::Track() const { return QRectF(Body().topRight(), Rect().bottomRight()).adjusted(50, 70, -70, -70); }

// Call it only when Scrolls() holds, as the divisor is 0 when the rows just fill the page. With a
// track of 7000 and 10 of 40 rows shown, the thumb is 1750 high and its top moves through the
// other 5250.
QRectF ListView::Thumb() const {
  const QRectF track = Track();
  const double height = std::max(kShortestThumb, track.height() * page_rows_ / RowCount());
  const double top = track.top() + (track.height() - height) * first_row_ / (RowCount() - page_rows_);
  return {track.left(), top, track.width(), height};
}

std::optional<int> ListView::RowAt(QPointF point) const {
  for (int row = first_row_; row < std::min(RowCount(), first_row_ + page_rows_); ++row) {
    if (RowRect(row).contains(point)) return row;
  }
  return std::nullopt;
}

// With no rows the upper bound is -1, below the lower one, which std::clamp does not permit; max
// and then min give -1. The view moves no further than it must: with 10 rows a page and the first
// at 0, marking row 12 scrolls to row 3.
void ListView::Mark(int row) {
  marked_ = std::min(std::max(row, 0), RowCount() - 1);
  ScrollTo(std::clamp(first_row_, marked_ - page_rows_ + 1, marked_));
}

void ListView::Choose(int row) {
  if (rows_.empty()) return;
  chosen_ = true;
  Mark(row);
  // Reports the clamped row, not the one asked for, and does so even if the mark has not moved.
  if (OnChoose) OnChoose(marked_);
}

void ListView::Activate(Gesture gesture) {
  // The flag is cleared before the callback runs, so a second Enter does nothing until a row is
  // chosen again.
  if (!std::exchange(chosen_, false) || rows_.empty()) return;
  update();
  if (OnActivate) OnActivate(marked_, gesture);
}

void ListView::ScrollTo(int first_row) {
  first_row_ = std::clamp(first_row, 0, std::max(0, RowCount() - page_rows_));
  RemoveChildren();
  QStringList headings;
  for (const Column& column : columns_) headings << column.Heading;
  AddCells(headings, {0, 0, Body().width(), kHeaderHeight}, {points_, colour::kHeading, Face::Friendly});
  for (int row = first_row_; row < std::min(RowCount(), first_row_ + page_rows_); ++row) {
    AddCells(rows_[row].Cells, RowRect(row), {points_, rows_[row].Colour, Face::Sans});
  }
  update();
}

// The inverse of Thumb: the thumb's way along its free stretch becomes a share of the rows that
// can scroll. Halfway with 40 rows and 10 a page gives row 15. ScrollTo clamps a pointer dragged
// past either end.
void ListView::DragThumbTo(double y) {
  const double share = (y - *thumb_grip_ - Track().top()) / (Track().height() - Thumb().height());
  ScrollTo(qRound(share * (RowCount() - page_rows_)));
}

// A column of width 0 takes all that is spare, so there should be no more than one. In a line of
// 9000 with widths 1000, 0 and 1500 it gets 6500. A row with too few texts gets empty cells.
void ListView::AddCells(const QStringList& texts, const QRectF& line, const TextStyle& style) {
  double spare = line.width();
  for (const Column& column : columns_) spare -= column.Width;
  double left = line.left();
  for (int index = 0; const Column& column : columns_) {
    const double width = column.Width > 0 ? column.Width : spare;
    const QRectF cell = QRectF(left, line.top(), width, line.height());
    Add<Label>(OnOneLine(texts.value(index++)), style, cell.marginsRemoved(kCellMargins),
               column.Alignment | Qt::AlignVCenter);
    left += width;
  }
}

void ListView::Paint(QPainter& painter) {
  QPainterPath outline;
  outline.addRoundedRect(Rect(), kRadius, kRadius);
  QPainterPath header;
  header.addRect(0, 0, Rect().width(), kHeaderHeight);
  painter.fillPath(outline, ground_);
  // The intersection keeps the header's shade inside the rounded top corners.
  painter.fillPath(outline & header, colour::kBoardShade);

  for (int row = first_row_; row < std::min(RowCount(), first_row_ + page_rows_); ++row) {
    const bool marked = row == marked_;
    painter.setPen(marked && chosen_ ? QPen(colour::kGold, 35) : QPen(Qt::NoPen));
    painter.setBrush(ground_.darker(marked ? 320 : 170));
    painter.drawRoundedRect(RowRect(row).adjusted(kRowInset, 28, -kRowInset, -22), kRadius, kRadius);
  }
  if (!Scrolls()) return;
  const double radius = Track().width() / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(ground_.darker(160));
  painter.drawRoundedRect(Track(), radius, radius);
  painter.setBrush(colour::kCream);
  painter.drawRoundedRect(Thumb(), radius, radius);
}

// The row asked for may lie outside the list, as Mark clamps it: Page Down from row 20 of 25, with
// 10 a page, lands on row 24.
void ListView::HandleKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Up:
      return Choose(marked_ - 1);
    case Qt::Key_Down:
      return Choose(marked_ + 1);
    case Qt::Key_PageUp:
      return Choose(marked_ - page_rows_);
    case Qt::Key_PageDown:
      return Choose(marked_ + page_rows_);
    case Qt::Key_Home:
      return Choose(0);
    case Qt::Key_End:
      return Choose(RowCount() - 1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Activate(Gesture::Enter);
  }
}

void ListView::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  // An ignored press goes on to what lies beneath, and brings this item no move or release.
  event->setAccepted(event->button() == Qt::LeftButton);
  if (!event->isAccepted()) return;
  const QPointF point = event->pos();
  if (const auto row = RowAt(point)) {
    Choose(*row);
  } else if (Scrolls() && point.x() > Body().right() && point.y() > Body().top()) {
    const QRectF thumb = Thumb();
    const bool on_thumb = point.y() >= thumb.top() && point.y() <= thumb.bottom();
    // A press beside the thumb holds it by its middle, so it jumps to be centred on the pointer.
    thumb_grip_ = on_thumb ? point.y() - thumb.top() : thumb.height() / 2;
    DragThumbTo(point.y());
  }
}

void ListView::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  // Qt sends this event in place of the second press, so the work of a press is done here too.
  mousePressEvent(event);
  double_clicked_ = event->isAccepted() && RowAt(event->pos());
}

void ListView::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  if (thumb_grip_) DragThumbTo(event->pos().y());
}

// A double-click acts when the button comes up, or the list would still hold the pointer under the window it opens.
void ListView::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
  thumb_grip_.reset();
  if (std::exchange(double_clicked_, false)) Activate(Gesture::DoubleClick);
}

// Scrolls without moving the mark, which may go out of sight until the next key brings it back.
// Three turns of 50 on a touchpad add up to 150: one row up, with 30 kept for later.
void ListView::wheelEvent(QGraphicsSceneWheelEvent* event) {
  wheel_turn_ += event->delta();
  ScrollTo(first_row_ - wheel_turn_ / kWheelNotch);
  wheel_turn_ %= kWheelNotch;
}

}  // namespace quorvia
