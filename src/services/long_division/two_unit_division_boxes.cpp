#include "services/long_division/two_unit_division_boxes.h"

#include <algorithm>

namespace quorvia {
namespace {

constexpr double kSameLine = 1;  // twips, for areas that line up

}  // namespace

TwoUnitDivisionBoxes::TwoUnitDivisionBoxes(Item& board_parent, const TwoUnitDivisionBoard& board,
                                           const BoxStyle& style) {
  for (const WrittenCell& cell : board.Cells()) {
    const bool in_quotient = cell.In == WrittenCell::Part::Quotient;
    if (!in_quotient && cell.IsSmallUnits && first_small_working_ < 0) first_small_working_ = Count();
    parts_.push_back(in_quotient ? Part::Quotient : Part::Working);
    AddBox(board_parent, board.mapRectToItem(&board_parent, cell.Area), {.Expected = cell.Digit}, style);
  }
}

AnswerBox& TwoUnitDivisionBoxes::AddResult(Item& parent, const QRectF& area, Whole expected, const BoxStyle& style) {
  const QString text = QString::number(expected);
  parts_.push_back(Part::Result);
  return AddBox(parent, area, {.Expected = text, .MaxLength = static_cast<int>(text.size())}, style);
}

void TwoUnitDivisionBoxes::SetCurrentBox(int index) {
  BoxAnswer::SetCurrentBox(index);
  Current().SetCaret(static_cast<int>(Current().Text().size()));
}

void TwoUnitDivisionBoxes::ControlKey(Qt::Key key) {
  AnswerBox& box = Current();
  if (parts_[CurrentBox()] == Part::Result) {
    if (key == Qt::Key_Left && box.Caret() > 0) return box.SetCaret(box.Caret() - 1);
    if (key == Qt::Key_Right && box.Caret() < box.Text().size()) return box.SetCaret(box.Caret() + 1);
  }
  BoxAnswer::ControlKey(key);
}

void TwoUnitDivisionBoxes::Backspace() {
  if (const int caret = Current().Caret(); Current().Rules().MaxLength > 1 && caret > 0) {
    Current().Replace(caret - 1, 1, {});
  }
}

std::vector<int> TwoUnitDivisionBoxes::InReadingOrder(Part part) const {
  std::vector<int> order;
  for (int i = 0; i < Count(); ++i) {
    if (parts_[i] == part) order.push_back(i);
  }
  std::ranges::sort(order, [this](int a, int b) {
    const QPointF first = Box(a).pos();
    const QPointF second = Box(b).pos();
    if (std::abs(first.y() - second.y()) > kSameLine) return first.y() < second.y();
    return first.x() < second.x();
  });
  return order;
}

// The box in the same column on the nearest line above (step -1) or below (step 1).
int TwoUnitDivisionBoxes::Vertical(int index, int step) const {
  const QPointF from = Box(index).pos();
  int found = index;
  for (const int i : InReadingOrder(Part::Working)) {
    const QPointF at = Box(i).pos();
    const bool is_beyond = step * (at.y() - from.y()) > kSameLine;
    const bool is_nearer = found == index || std::abs(at.y() - from.y()) < std::abs(Box(found).y() - from.y());
    if (std::abs(at.x() - from.x()) <= kSameLine && is_beyond && is_nearer) found = i;
  }
  return found;
}

int TwoUnitDivisionBoxes::BoxToward(int index, Qt::Key key) const {
  const Part part = parts_[index];
  const std::vector<int> order = InReadingOrder(part);
  const auto at = static_cast<int>(std::ranges::find(order, index) - order.begin());
  const int last = static_cast<int>(order.size()) - 1;
  const std::vector<int> results = InReadingOrder(Part::Result);
  const std::vector<int> quotient = InReadingOrder(Part::Quotient);
  const int first_working = [&] {
    for (int i = 0; i < Count(); ++i) {
      if (parts_[i] == Part::Working) return first_small_working_ >= 0 ? first_small_working_ : i;
    }
    return index;
  }();
  switch (key) {
    case Qt::Key_Left:
      if (at > 0) return order[at - 1];
      return part == Part::Quotient ? first_working : index;
    case Qt::Key_Right:
      if (at < last) return order[at + 1];
      return part == Part::Working && !quotient.empty() ? quotient.front() : index;
    case Qt::Key_Up:
      if (part == Part::Result) {
        const std::vector<int> working = InReadingOrder(Part::Working);
        return working.empty() ? index : working.back();
      }
      return part == Part::Working ? Vertical(index, -1) : index;
    case Qt::Key_Down:
      if (part != Part::Working) return index;
      if (const int below = Vertical(index, 1); below != index) return below;
      return results.empty() ? index : results.front();
    default:
      return index;
  }
}

}  // namespace quorvia
