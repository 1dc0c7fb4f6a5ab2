#include "exercises/geometry/worked_sheet.h"

#include <QFontMetricsF>

#include <algorithm>

#include "exercises/geometry/geometry_look.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"

namespace quorvia {

using namespace geometry;

namespace {

// A long question takes no more lines than this where the figure beside it can give way, down to the smallest share
// of its panel; the figure's letters keep their size.
constexpr double kQuestionLines = 3;
constexpr double kSmallestDrawing = 0.7;
constexpr double kDrawingStep = 0.05;

}  // namespace

Label& WorkedSheet::Question(const QString& text) {
  const double gap = kDrawingArea.left() - kQuestionWidth;
  const auto width_beside = [&](const QRectF& drawing) { return drawing.left() - gap; };
  const double most = kQuestionLines * QFontMetricsF(kQuestionText.Font()).lineSpacing() + 1;
  for (double share = 1; share > kSmallestDrawing - kDrawingStep / 2; share -= kDrawingStep) {
    const QSizeF size = kDrawingArea.size() * share;
    drawing_area_ = QRectF(QPointF(kDrawingArea.right() - size.width(), kDrawingArea.top()), size);
    if (kQuestionText.WrappedHeight(text, width_beside(drawing_area_)) <= most) break;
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
    // The caption goes on the heading's line where it has room there, short of the figure.
    const double left = heading.Area().right() + kLineGap;
    const double reach = heading.y() < drawing_bottom_ ? drawing_area_.left() - kLineGap : drawing_area_.right();
    if (!text.isEmpty() && left + width <= reach) {
      auto& caption = Named("lblCTraLoi", page_.Add<Label>(text, kCaptionText));
      caption.setPos(left, heading.Area().center().y() - caption.Rect().height() / 2);
      bottom_ = std::max(heading.Area().bottom(), caption.Area().bottom());
      Keep(caption);
      return;
    }
    bottom_ = heading.Area().bottom();
  }
  if (text.isEmpty()) return;
  // Beside the figure a long caption goes on in a second line short of it.
  const double top = bottom_ + kLineGap / 2;
  const double room = drawing_area_.left() - kLineGap - kIndent;
  auto& caption = Named("lblCTraLoi",
                        page_.Add<Label>(text, kCaptionText, QRectF(kIndent, top, 0, 0), Qt::AlignLeft | Qt::AlignTop));
  caption.SetWidth(top < drawing_bottom_ && width > room ? room : std::ceil(width) + 1);
  captions_.push_back(&caption);
  bottom_ = caption.Area().bottom();
  Keep(caption);
}

SolutionRow WorkedSheet::Row(WorkedSolution& answer) const { return SolutionRow(page_, answer, kRowStyle); }

double WorkedSheet::NextTop(double width) const {
  const bool passes_drawing = width > drawing_area_.left() - kLineGap;
  return (passes_drawing ? std::max(bottom_, drawing_bottom_) : bottom_) + kLineGap;
}

Item& WorkedSheet::Place(SolutionRow& row, double indent) {
  Item& placed = row.Place(indent, 0);
  const double height = placed.Rect().height();
  const double room_above = row.HasFraction() ? kRowPitch - kRowStyle.BoxHeight : 0;
  const double top = NextTop(indent + placed.Rect().width()) + room_above;
  placed.setPos(indent, top);
  // The solution of the lowest boxes hangs under the line.
  bottom_ = top + height + (kRowPitch - kRowStyle.BoxHeight);
  Keep(placed);
  return placed;
}

Item& WorkedSheet::AnswerRow(WorkedSolution& answer, const QString& expected, Judged judged, const QString& keys,
                             const QString& unit, int power, int length, SolutionSide side) {
  auto& group = page_.Add<Item>();
  auto& heading = group.Add<Label>("Đáp số:", kHeadingText);
  SolutionRow row(group, answer, kRowStyle);
  row.Entry(expected, judged, std::max(length, static_cast<int>(expected.size())), keys).Unit(unit, power);
  Item& boxes = row.Place(0, 0);
  const bool below = side == SolutionSide::Below;
  if (!below) {
    const int box = row.LastBox();
    answer.PutSolutionBeside(box, boxes.Rect().width() - answer.Box(box).x() + 2 * kRowStyle.Gap);
  }
  PlaceInRow({&heading, &boxes}, 0, 0, 2 * kRowStyle.Gap);
  const QRectF area = heading.Area() | boxes.Area();
  heading.moveBy(-area.left(), -area.top());
  boxes.moveBy(-area.left(), -area.top());
  group.SetArea({0, 0, area.width(), area.height()});
  const double top = NextTop(group.Rect().width() + 300);
  group.setPos(300, top);
  bottom_ = top + area.height() + (below ? kRowPitch - kRowStyle.BoxHeight : 0);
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

WorkedSheet::~WorkedSheet() { WidenHead(FlowIntoColumns()); }

void WorkedSheet::Keep(Item& item) {
  if (blocks_.empty()) StartBlock();
  blocks_.back().push_back(&item);
}

WorkedSheet::Wrapped WorkedSheet::WrapCaptions(std::size_t first, std::size_t end) const {
  constexpr double kLeastWidth = 4000;
  const auto is_caption = [&](const Item* item) { return std::ranges::find(captions_, item) != captions_.end(); };
  double lines_width = kLeastWidth;
  for (std::size_t j = first; j < end; ++j) {
    for (const Item* item : blocks_[j]) {
      if (!is_caption(item)) lines_width = std::max(lines_width, item->mapRectToParent(item->Rect()).right());
    }
  }
  Wrapped wrapped;
  double down = 0;
  for (std::size_t j = first; j < end; ++j) {
    for (const Item* item : blocks_[j]) {
      QRectF area = item->mapRectToParent(item->Rect() | Extent(*item)).translated(0, down);
      wrapped.Down.push_back(down);
      wrapped.Width.push_back(0);
      if (is_caption(item) && area.right() > lines_width) {
        const auto* caption = static_cast<const Label*>(item);
        const double width = lines_width - area.left();
        const double height = kCaptionText.WrappedHeight(caption->Text(), width);
        down += height - area.height();
        area = QRectF(area.topLeft(), QSizeF(width, height));
        wrapped.Width.back() = width;
      }
      wrapped.Area |= area;
    }
  }
  return wrapped;
}

// Tries each block as the head of a second column, which starts under the figure and right of the first column, and
// keeps the split at which the page is fitted largest, when that is clearly larger than in one column; of the splits
// that fit it about as large, the one whose columns are most nearly as tall. The captions of both columns wrap to the
// width of their lines. The answer row never goes over alone, far from the lines that
// lead to it.
std::size_t WorkedSheet::FlowIntoColumns() {
  constexpr double kColumnGap = 2 * kLineGap;
  constexpr double kWorthIt = 1.05;
  constexpr double kAsLarge = 0.99;
  if (drawing_bottom_ == 0 || blocks_.size() < 3) return blocks_.size();
  const QRectF room = page_.Room();
  const auto zoom = [&](const QRectF& extent) {
    return std::min({page_.LargestZoom(), room.width() / extent.width(), room.height() / extent.height()});
  };
  const QRectF whole = Extent(page_);
  QRectF placed_head;  // what stays where it is: the question, the figure and what was put beside them
  for (const QGraphicsItem* child : page_.childItems()) {
    const auto* item = static_cast<const Item*>(child);
    const bool in_block =
        std::ranges::any_of(blocks_, [&](const auto& block) { return std::ranges::find(block, item) != block.end(); });
    if (!in_block) placed_head |= item->mapRectToParent(item->Rect() | Extent(*item));
  }
  struct Split {
    std::size_t At;
    QPointF Shift;
    double Fitted;
    double Uneven;  // how much taller one column is than the other
  };
  std::vector<Split> splits;
  for (std::size_t k = 1; k + 1 < blocks_.size(); ++k) {
    // The second column stands right of the lines of the first, under the question and the figure.
    const QRectF first_lines = WrapCaptions(0, k).Area;
    const QRectF second = WrapCaptions(k, blocks_.size()).Area;
    const QPointF move(first_lines.right() + kColumnGap - second.left(),
                       std::max(drawing_bottom_, placed_head.bottom()) + kLineGap - second.top());
    const QRectF moved = second.translated(move);
    splits.push_back(
        {k, move, zoom(placed_head | first_lines | moved), std::abs(first_lines.bottom() - moved.bottom())});
  }
  const double largest = std::ranges::max(splits, {}, &Split::Fitted).Fitted;
  if (largest <= zoom(whole) * kWorthIt) return blocks_.size();
  const Split* chosen = nullptr;
  for (const Split& candidate : splits) {
    if (candidate.Fitted >= largest * kAsLarge && (!chosen || candidate.Uneven < chosen->Uneven)) chosen = &candidate;
  }
  const std::size_t split = chosen->At;
  const QPointF shift = chosen->Shift;
  const auto settle = [&](std::size_t first, std::size_t end, QPointF move) {
    const Wrapped wrapped = WrapCaptions(first, end);
    std::size_t n = 0;
    for (std::size_t j = first; j < end; ++j) {
      for (Item* item : blocks_[j]) {
        if (wrapped.Width[n] > 0) static_cast<Label*>(item)->SetWidth(wrapped.Width[n]);
        item->moveBy(move.x(), move.y() + wrapped.Down[n]);
        ++n;
      }
    }
  };
  settle(0, split, {});
  settle(split, blocks_.size(), shift);
  return split;
}

// Over two columns the question takes the width of the first column's lines, in fewer lines, and the figure the
// width above the second, where the page is fitted no smaller for it. Over one column the question may take the whole
// width and the figure stand beside the lines, no smaller than it was drawn, where the page is fitted clearly larger.
void WorkedSheet::WidenHead(std::size_t split) {
  constexpr double kColumnGap = 2 * kLineGap;
  constexpr double kWorthIt = 1.05;
  if (!question_ || !drawing_ || blocks_.empty()) return;
  const auto cover = [&](std::size_t first, std::size_t end) {
    QRectF area;
    for (std::size_t j = first; j < end; ++j) {
      for (const Item* item : blocks_[j]) area |= item->mapRectToParent(item->Rect() | Extent(*item));
    }
    return area;
  };
  const bool one_column = split == blocks_.size();
  const QRectF first = cover(0, split);
  const QRectF second = cover(split, blocks_.size());
  const QRectF question = question_->Area();
  // What stands under the question, such as what it gives, goes up or down with it.
  std::vector<Item*> under;
  for (QGraphicsItem* child : page_.childItems()) {
    auto* item = static_cast<Item*>(child);
    const bool in_block =
        std::ranges::any_of(blocks_, [&](const auto& block) { return std::ranges::find(block, item) != block.end(); });
    if (!in_block && item != question_ && item != drawing_ && item->y() >= question.bottom()) under.push_back(item);
  }
  const QRectF room = page_.Room();
  const auto zoom = [&](const QRectF& extent) {
    return std::min({page_.LargestZoom(), room.width() / extent.width(), room.height() / extent.height()});
  };
  struct Head {
    double QuestionWidth = 0;
    QRectF Figure;
    double Down = 0;
    double SecondDown = 0;
    double Zoom = 0;
  };
  const auto lay_out = [&](double question_width, QSizeF figure_size) {
    Head head{question_width};
    head.Down = question.top() + kQuestionText.WrappedHeight(question_->Text(), question_width) - question.bottom();
    QRectF under_area;
    for (const Item* item : under) {
      under_area |= item->mapRectToParent(item->Rect() | Extent(*item)).translated(0, head.Down);
    }
    const QRectF new_question(question.topLeft(), QSizeF(question_width, question.height() + head.Down));
    const QRectF lines = first.translated(0, head.Down);
    head.Figure = one_column ? QRectF(QPointF(lines.right() + kColumnGap, lines.top()), figure_size)
                             : QRectF(QPointF(second.left(), kDrawingArea.top()), figure_size);
    head.SecondDown =
        std::max({head.Figure.bottom(), new_question.bottom(), under_area.bottom()}) + kLineGap - second.top();
    QRectF widened = new_question | head.Figure | under_area | lines;
    if (!one_column) widened |= second.translated(0, head.SecondDown);
    head.Zoom = zoom(widened);
    return head;
  };
  const double now = zoom(Extent(page_));
  Head best;
  if (one_column) {
    best.Zoom = now * kWorthIt;
    // The figure was drawn for its panel beside the question, and its letters keep clear of it at that size or larger.
    const double drawn = drawing_area_.width() / kDrawingArea.width();
    for (double share = 1; share > drawn - kDrawingStep / 2; share -= kDrawingStep) {
      const QSizeF size = kDrawingArea.size() * share;
      if (const Head head = lay_out(first.right() + kColumnGap + size.width(), size); head.Zoom > best.Zoom)
        best = head;
    }
  } else if (first.right() >= question.width()) {
    const Head head = lay_out(
        first.right(), QSizeF(std::max(second.right(), kDrawingArea.right()) - second.left(), kDrawingArea.height()));
    if (head.Zoom >= now) best = head;
  }
  if (best.QuestionWidth == 0) return;
  question_->SetWidth(best.QuestionWidth);
  drawing_->SetArea(best.Figure);
  for (Item* item : under) item->moveBy(0, best.Down);
  for (std::size_t j = 0; j < blocks_.size(); ++j) {
    for (Item* item : blocks_[j]) item->moveBy(0, j < split ? best.Down : best.SecondDown);
  }
}

}  // namespace quorvia
