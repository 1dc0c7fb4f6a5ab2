#include <QFontMetricsF>

#include <algorithm>
#include <limits>

#include "core/number_text.h"
#include "exercises/geometry/geometry_look.h"
#include "exercises/geometry/worked_sheet.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"

namespace quorvia {

using namespace geometry;

WorkedSheet::Wrapped WorkedSheet::WrapCaptions(std::size_t first, std::size_t end, double break_beyond) const {
  constexpr double kLeastWidth = 4000;
  const auto is_caption = [&](const Item* item) { return std::ranges::find(captions_, item) != captions_.end(); };
  const auto breaks = [&](const Item* item) {
    return BreakableOf(item) && item->mapRectToParent(item->Rect()).right() > break_beyond;
  };
  double lines_width = kLeastWidth;
  for (std::size_t j = first; j < end; ++j) {
    for (const Item* item : blocks_[j]) {
      if (is_caption(item)) continue;
      const QRectF area = breaks(item) ? BrokenArea(*BreakableOf(item)) : item->mapRectToParent(item->Rect());
      lines_width = std::max(lines_width, area.right());
    }
  }
  Wrapped wrapped;
  double down = 0;
  for (std::size_t j = first; j < end; ++j) {
    for (const Item* item : blocks_[j]) {
      QRectF area = item->mapRectToParent(item->Rect() | Extent(*item)).translated(0, down);
      wrapped.Down.push_back(down);
      wrapped.Width.push_back(0);
      wrapped.Broken.push_back(breaks(item));
      if (wrapped.Broken.back()) {
        const QRectF broken = BrokenArea(*BreakableOf(item)).translated(0, down);
        down += broken.height() - area.height();
        area = broken;
      } else if (is_caption(item) && area.right() > lines_width) {
        const auto* caption = static_cast<const Label*>(item);
        const double width = lines_width - area.left();
        const double height = WrappedHeight(kCaptionText, caption->Shown(), width);
        down += height - area.height();
        area = QRectF(area.topLeft(), QSizeF(width, height));
        wrapped.Width.back() = width;
      }
      wrapped.Area |= area;
      wrapped.Areas.push_back(area);
    }
  }
  return wrapped;
}

bool WorkedSheet::InBlock(const Item* item) const {
  return std::ranges::any_of(blocks_, [&](const auto& block) { return std::ranges::find(block, item) != block.end(); });
}

std::vector<Item*> WorkedSheet::UnderQuestion() const {
  std::vector<Item*> under;
  for (QGraphicsItem* child : page_.childItems()) {
    auto* item = static_cast<Item*>(child);
    if (!InBlock(item) && item != question_ && item != drawing_ && item->y() >= question_->Area().bottom()) {
      under.push_back(item);
    }
  }
  return under;
}

double WorkedSheet::SpreadWidth(double lines_right) const {
  return std::max(lines_right, kDrawingArea.right()) - question_->Area().left();
}

double WorkedSheet::SpreadDown(double lines_right) const {
  if (!Spreads()) return 0;
  const QRectF question = question_->Area();
  return WrappedHeight(kQuestionText, question_->Shown(), SpreadWidth(lines_right)) - question.height();
}

void WorkedSheet::SpreadQuestion(double lines_right) {
  if (!Spreads()) return;
  const double down = SpreadDown(lines_right);
  question_->SetWidth(SpreadWidth(lines_right));
  for (Item* item : UnderQuestion()) item->moveBy(0, down);
}

// Tries each block as the head of a second column, which starts under the figure and right of the first column, and
// keeps the split at which the page is fitted largest, when that is clearly larger than in one column; of the splits
// that fit it about as large, the one whose columns are most nearly as tall. The captions of both columns wrap to the
// width of their lines. The answer row never goes over alone, far from the lines that lead to it. On a page with no
// figure the question spreads over the width of the lines, and the second column starts under it.
std::size_t WorkedSheet::FlowIntoColumns() {
  constexpr double kColumnGap = 2 * kLineGap;
  constexpr double kWorthIt = 1.05;
  constexpr double kAsLarge = 0.99;
  const auto zoom = [&](const QRectF& extent) { return FittedZoom(page_, extent); };
  QRectF placed_head;  // what stays where it is: the question, the figure and what was put beside them
  QRectF text_head;    // the same without the figure, which may give way over the second column
  for (const QGraphicsItem* child : page_.childItems()) {
    const auto* item = static_cast<const Item*>(child);
    if (InBlock(item)) continue;
    const QRectF area = item->mapRectToParent(item->Rect() | Extent(*item));
    placed_head |= area;
    if (item != drawing_) text_head |= area;
  }
  // The head and the lines under it, as they stand once the question has spread over the lines reaching `right`.
  const auto spread = [&](const QRectF& head, double right) {
    const double down = SpreadDown(right);
    return QRectF(head.topLeft(),
                  QSizeF(Spreads() ? std::max(head.width(), SpreadWidth(right)) : head.width(), head.height() + down));
  };
  const QRectF whole = Extent(page_);
  const double whole_down = SpreadDown(whole.right());
  const auto stay_in_one_column = [&] {
    for (auto& block : blocks_) {
      for (Item* item : block) item->moveBy(0, whole_down);
    }
    SpreadQuestion(whole.right());
    return blocks_.size();
  };
  if (blocks_.size() < 3) return stay_in_one_column();
  const double least_figure_bottom = drawing_ ? kDrawingArea.top() + kDrawingArea.height() * kLeastDrawing : 0;
  struct Split {
    std::size_t At;
    QPointF Shift;
    double Down;  // of the first column, under a question that spreads over the page
    double Right;
    double Fitted;
    double Uneven;  // how much taller one column is than the other
    double FirstBreak;
    double SecondBreak;
    int Broken;  // rows that go on in a second line
  };
  std::vector<Split> splits;
  for (std::size_t k = 1; k + 1 < blocks_.size(); ++k) {
    for (const double first_break : BreakLimits(0, k)) {
      for (const double second_break : BreakLimits(k, blocks_.size())) {
        // The second column stands right of the lines of the first, under the question and the figure.
        const Wrapped first_wrapped = WrapCaptions(0, k, first_break);
        const Wrapped second_wrapped = WrapCaptions(k, blocks_.size(), second_break);
        const QRectF& second = second_wrapped.Area;
        const double across = first_wrapped.Area.right() + kColumnGap - second.left();
        const double right = second.right() + across;
        const QRectF head = spread(text_head, right);
        const QRectF first_lines = first_wrapped.Area.translated(0, head.bottom() - text_head.bottom());
        const QPointF move(across,
                           std::max(drawing_bottom_, spread(placed_head, right).bottom()) + kLineGap - second.top());
        // As it will stand once the figure above it has given way.
        const QRectF raised =
            second.translated(move.x(), std::max(least_figure_bottom, head.bottom()) + kLineGap - second.top());
        const auto broken =
            std::ranges::count(first_wrapped.Broken, true) + std::ranges::count(second_wrapped.Broken, true);
        splits.push_back({k, move, head.bottom() - text_head.bottom(), right, zoom(head | first_lines | raised),
                          std::abs(first_lines.bottom() - raised.bottom()), first_break, second_break,
                          static_cast<int>(broken)});
      }
    }
  }
  const double largest = std::ranges::max(splits, {}, &Split::Fitted).Fitted;
  const QRectF one_column = spread(text_head, whole.right()) | placed_head | whole.translated(0, whole_down);
  if (largest <= zoom(one_column) * kWorthIt) return stay_in_one_column();
  // Of those fitted about as large, the one with the fewest broken rows, then the most even; rows stay whole where
  // that fits the page not much smaller, and still large enough to read from the back of the class.
  const double whole_rows = std::min(largest * kAsLarge, std::max(largest / kWorthIt, Figure::kReadableZoom));
  const Split* chosen = nullptr;
  for (const Split& candidate : splits) {
    if (candidate.Fitted < (candidate.Broken == 0 ? whole_rows : largest * kAsLarge)) continue;
    if (!chosen || candidate.Broken < chosen->Broken ||
        (candidate.Broken == chosen->Broken && candidate.Uneven < chosen->Uneven)) {
      chosen = &candidate;
    }
  }
  const std::size_t split = chosen->At;
  Settle(0, split, {0, chosen->Down}, chosen->FirstBreak);
  Settle(split, blocks_.size(), chosen->Shift, chosen->SecondBreak);
  SpreadQuestion(chosen->Right);
  return split;
}

std::vector<double> WorkedSheet::BreakLimits(std::size_t first, std::size_t end) const {
  std::vector<double> limits{kNoBreak};
  for (std::size_t j = first; j < end; ++j) {
    for (const Item* item : blocks_[j]) {
      if (BreakableOf(item)) limits.push_back(item->mapRectToParent(item->Rect()).right() - 1);
    }
  }
  return limits;
}

void WorkedSheet::Settle(std::size_t first, std::size_t end, QPointF move, double break_beyond) {
  const Wrapped wrapped = WrapCaptions(first, end, break_beyond);
  std::size_t n = 0;
  for (std::size_t j = first; j < end; ++j) {
    for (Item* item : blocks_[j]) {
      if (wrapped.Width[n] > 0) static_cast<Label*>(item)->SetWidth(wrapped.Width[n]);
      if (wrapped.Broken[n]) Break(*BreakableOf(item));
      item->moveBy(move.x(), move.y() + wrapped.Down[n]);
      ++n;
    }
  }
}

}  // namespace quorvia
