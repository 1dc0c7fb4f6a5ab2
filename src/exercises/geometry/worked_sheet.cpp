#include "exercises/geometry/worked_sheet.h"

#include <QFontMetricsF>

#include <algorithm>
#include <limits>

#include "core/number_text.h"
#include "exercises/geometry/geometry_look.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"

namespace quorvia {

using namespace geometry;

namespace {

// A long question takes no more lines than this where the figure beside it can give way, down to the smallest share
// of its panel; the figure's letters keep their size.
constexpr double kQuestionLines = 2;
// A row broken after its "=" goes on in a line of its own, indented under the row, with the solution of its last box
// after it, so that the new line needs no room under it.
constexpr double kContinuationIndent = 600;

}  // namespace

double FittedZoom(const Figure& page, const QRectF& extent) {
  const QRectF& room = page.Room();
  return std::min({page.LargestZoom(), room.width() / extent.width(), room.height() / extent.height()});
}

double WorkedSheet::WrappedHeight(const TextStyle& style, const QString& text, double width) const {
  std::unique_ptr<WrappedText>& wrapped = wrapped_[std::tuple(style.Points, style.Typeface, style.Bold, text)];
  if (!wrapped) wrapped = std::make_unique<WrappedText>(text, style);
  const auto key = std::pair(wrapped.get(), width);
  const auto kept = wrapped_heights_.find(key);
  if (kept != wrapped_heights_.end()) return kept->second;
  return wrapped_heights_[key] = wrapped->Height(width);
}

Label& WorkedSheet::Question(const QString& text) {
  const double gap = kDrawingArea.left() - kQuestionWidth;
  const auto width_beside = [&](const QRectF& drawing) { return drawing.left() - gap; };
  const double most = kQuestionLines * QFontMetricsF(kQuestionText.Font()).lineSpacing() + 1;
  // The drawing gives way as though the question could break between any two words (the shaped text is not joined
  // as a label joins it): a number that keeps its unit on its line may take the question a line lower, but brings the
  // drawing's letters no closer together.
  for (double share = 1; share > kSmallestDrawing - kDrawingStep / 2; share -= kDrawingStep) {
    const QSizeF size = kDrawingArea.size() * share;
    drawing_area_ = QRectF(QPointF(kDrawingArea.right() - size.width(), kDrawingArea.top()), size);
    if (WrappedHeight(kQuestionText, GroupedNumbers(text), width_beside(drawing_area_)) <= most) break;
  }
  auto& question =
      Named("lblCauHoi(1)", page_.Add<Label>(text, kQuestionText, QRectF(0, 0, width_beside(drawing_area_), 0),
                                             Qt::AlignLeft | Qt::AlignTop));
  question.SetWidth(width_beside(drawing_area_));
  question_ = &question;
  bottom_ = question.Area().bottom();
  if (drawing_) {
    drawing_->SetArea(drawing_area_);
    drawing_bottom_ = drawing_area_.bottom();
  }
  return question;
}

Drawing& WorkedSheet::AddDrawing() {
  drawing_bottom_ = drawing_area_.bottom();
  drawing_ = &Named("Picnen", page_.Add<Drawing>(drawing_area_));
  return *drawing_;
}

void WorkedSheet::Given(const QStringList& given) {
  constexpr double kLeft = 900;
  constexpr double kColumn = 2400;
  const int rows = given.size() > 4 ? 3 : 2;
  const double top = bottom_ + kLineGap;
  for (int i = 0; i < given.size(); ++i) {
    auto& label = Named(QString("lbNot(%1)").arg(i + 1), page_.Add<Label>(given[i], kCaptionText));
    label.setPos(kLeft + (i / rows) * kColumn, top + (i % rows) * kCaptionText.LineHeight());
  }
  Skip(top + std::min<double>(rows, given.size()) * kCaptionText.LineHeight());
}

void WorkedSheet::Caption(const QString& text, bool with_heading) {
  StartBlock();
  constexpr double kIndent = 150;
  const double width = kCaptionText.Width(text);
  if (with_heading) {
    auto& heading = page_.Add<Label>("Lời giải:", kHeadingText);
    heading.setPos(0, bottom_ + kLineGap);
    Keep(heading);
    // The caption goes on the heading's line where it has room there, short of the figure. A page with no figure
    // may go into columns, where it wraps on a line of its own; it joins the heading later where it has room.
    const double left = heading.Area().right() + kLineGap;
    const double reach = heading.y() < drawing_bottom_ ? drawing_area_.left() - kLineGap : drawing_area_.right();
    if (drawing_ && !text.isEmpty() && left + width <= reach) {
      auto& caption = Named("lblCTraLoi", page_.Add<Label>(text, kCaptionText));
      caption.setPos(left, heading.Area().center().y() - caption.Rect().height() / 2);
      bottom_ = std::max(heading.Area().bottom(), caption.Area().bottom());
      Keep(caption);
      return;
    }
    bottom_ = heading.Area().bottom();
    heading_ = &heading;
  }
  if (text.isEmpty()) return;
  // Beside the figure a long caption goes on in a second line short of it.
  const double top = bottom_ + kLineGap / 2;
  const double room = drawing_area_.left() - kLineGap - kIndent;
  auto& caption = Named("lblCTraLoi",
                        page_.Add<Label>(text, kCaptionText, QRectF(kIndent, top, 0, 0), Qt::AlignLeft | Qt::AlignTop));
  caption.SetWidth(top < drawing_bottom_ && width > room ? room : std::ceil(width) + 1);
  captions_.push_back(&caption);
  if (with_heading) under_heading_ = &caption;
  bottom_ = caption.Area().bottom();
  Keep(caption);
}

SolutionRow WorkedSheet::Row(WorkedSolution& answer) const { return SolutionRow(page_, answer, style_.Row); }

double WorkedSheet::NextTop(double width) const {
  const bool passes_drawing = width > drawing_area_.left() - kLineGap;
  return (passes_drawing ? std::max(bottom_, drawing_bottom_) : bottom_) + kLineGap;
}

Item& WorkedSheet::Place(SolutionRow& row, double indent) {
  Item& placed = row.Place(indent, 0);
  const double height = placed.Rect().height();
  const double room_above = row.HasFraction() ? style_.RowPitch - style_.Row.BoxHeight : 0;
  const double top = NextTop(indent + placed.Rect().width()) + room_above;
  placed.setPos(indent, top);
  // The solution of the lowest boxes hangs under the line.
  bottom_ = top + height + (style_.RowPitch - style_.Row.BoxHeight);
  Keep(placed);
  if (std::vector<Item*> rest = row.ContinuedItems(); !rest.empty()) {
    breakables_.push_back({&placed, std::move(rest), &row.Answer(), row.LastBox()});
  }
  return placed;
}

const WorkedSheet::Breakable* WorkedSheet::BreakableOf(const Item* item) const {
  const auto found = std::ranges::find(breakables_, item, &Breakable::Row);
  return found == breakables_.end() ? nullptr : &*found;
}

QPointF WorkedSheet::Continuation(const Breakable& row) const {
  return {kContinuationIndent - row.Rest.front()->x(), style_.RowPitch + kLineGap};
}

QRectF WorkedSheet::BrokenArea(const Breakable& row) const {
  QRectF kept;
  QRectF rest;
  for (const QGraphicsItem* child : row.Row->childItems()) {
    const auto* item = static_cast<const Item*>(child);
    if (std::ranges::find(row.Rest, item) == row.Rest.end()) {
      kept |= item->mapRectToParent(item->Rect() | Extent(*item));
    } else {
      rest |= item->mapRectToParent(item->Rect()).translated(Continuation(row));
    }
  }
  rest.setRight(rest.right() + 2 * style_.Row.Gap + row.Answer->Box(row.Box).Rect().width());
  return row.Row->mapRectToParent(kept | rest);
}

void WorkedSheet::Break(const Breakable& row) {
  const QPointF move = Continuation(row);
  double right = 0;
  for (Item* item : row.Rest) {
    item->moveBy(move.x(), move.y());
    right = std::max(right, item->mapRectToParent(item->Rect()).right());
  }
  const AnswerBox& box = row.Answer->Box(row.Box);
  row.Answer->PutSolutionBeside(row.Box, right - box.x() + 2 * style_.Row.Gap);
  QRectF area;
  for (const QGraphicsItem* child : row.Row->childItems()) {
    const auto* item = static_cast<const Item*>(child);
    area |= item->mapRectToParent(item->Rect());
  }
  row.Row->SetArea({row.Row->pos(), QSizeF(area.right(), area.bottom())});
}

Item& WorkedSheet::AnswerRow(WorkedSolution& answer, const QString& expected, Judged judged, const QString& keys,
                             const QString& unit, int power, int length, SolutionSide side) {
  auto& group = page_.Add<Item>();
  auto& heading = group.Add<Label>("Đáp số:", kHeadingText);
  SolutionRow row(group, answer, style_.Row);
  row.Entry(expected, judged, std::max(length, static_cast<int>(expected.size())), keys).Unit(unit, power);
  Item& boxes = row.Place(0, 0);
  const bool below = side == SolutionSide::Below;
  if (!below) {
    const int box = row.LastBox();
    answer.PutSolutionBeside(box, boxes.Rect().width() - answer.Box(box).x() + 2 * style_.Row.Gap);
  }
  PlaceInRow({&heading, &boxes}, 0, 0, 2 * style_.Row.Gap);
  const QRectF area = heading.Area() | boxes.Area();
  heading.moveBy(-area.left(), -area.top());
  boxes.moveBy(-area.left(), -area.top());
  group.SetArea({0, 0, area.width(), area.height()});
  const double top = NextTop(group.Rect().width() + 300);
  group.setPos(300, top);
  bottom_ = top + area.height() + (below ? style_.RowPitch - style_.Row.BoxHeight : 0);
  answer_row_ = &group;
  StartBlock();
  Keep(group);
  return group;
}

FadingHint& WorkedSheet::AddHint(const QSizeF& size) {
  const QRectF row = answer_row_ ? answer_row_->Area() : QRectF(0, bottom_, 0, 0);
  auto& hint = page_.Add<FadingHint>(QRectF(QPointF(row.right() + 900, row.center().y() - size.height() / 2), size));
  if (answer_row_) Keep(hint);
  return Named("lblHelp", hint);
}

WorkedSheet::~WorkedSheet() {
  const std::size_t split = FlowIntoColumns();
  if (drawing_) {
    WidenHead(split);
  } else if (question_ && split == blocks_.size()) {
    JoinHeading(question_->Area().right());
  }
}

void WorkedSheet::Keep(Item& item) {
  if (blocks_.empty()) StartBlock();
  blocks_.back().push_back(&item);
}

}  // namespace quorvia
