/*
 * Makes the boxes of a written multiplication row by row and finds the way between them. cells_
 * runs parallel to the boxes and gives each its column and row number. The boxes of a row stand
 * together there, from right to left, and the searches for the row's ends rely on that.
 */
#include "services/answers/boxes/multiplication_boxes.h"

#include <algorithm>

namespace quorvia {

MultiplicationBoxes::MultiplicationBoxes(MultiplicationColumns& columns) : CharacterBoxes(Order::RightToLeft) {
  const auto& rows = columns.WholeRows();
  for (int number = 0; const auto& row : rows) AddRow(columns, row, number++, kDigits);
  // The sum keeps its row number even where it is not written.
  last_row_ = sum_row_ = std::max(static_cast<int>(rows.size()) - 1, 1);
  // With one whole row, sum_row_ is 1 and has no boxes, so a decimal row gets number 2.
  if (columns.DecimalRow()) AddRow(columns, *columns.DecimalRow(), ++last_row_, kDigitsAndComma);
}

void MultiplicationBoxes::AddRow(MultiplicationColumns& columns, const MultiplicationColumns::Row& row, int number,
                                 const QString& accepts) {
  // A row ending one cell left of x = 0 has shift 1, and two digits in it take columns 1 and 2.
  const int shift = qRound(-row.Cells.right() / columns.CellWidth());
  AddRun(columns, row.Cells, row.Text, accepts);
  for (int i = 0; i < row.Text.size(); ++i) cells_.push_back({shift + i, number});
}

int MultiplicationBoxes::BoxToward(int index, Qt::Key key) const {
  const auto [column, row] = cells_[index];
  switch (key) {
    case Qt::Key_Right:
      // Past the right end the way leads to the left end of the next row, or back to this row's
      // own where the next has no boxes.
      if (index != Rightmost(row)) return index - 1;
      return row == last_row_ ? index : Leftmost(row + 1).value_or(*Leftmost(row));
    case Qt::Key_Left:
      return index == Leftmost(row) ? Rightmost(row - 1).value_or(index) : index + 1;
    case Qt::Key_Down:
      if (row == sum_row_ && column == 0) return index;
      return FindCell(column, row + 1).value_or(index);
    case Qt::Key_Up:
      if (!Rightmost(row - 1)) return index;
      // The sum reaches further right than the last partial product.
      return FindCell(std::max(column, cells_[*Rightmost(row - 1)].Column), row - 1).value_or(index);
    default:
      return CharacterBoxes::BoxToward(index, key);
  }
}

std::optional<int> MultiplicationBoxes::FindCell(int column, int row) const {
  for (int i = 0; i < Count(); ++i) {
    if (cells_[i].Column == column && cells_[i].Row == row) return i;
  }
  return std::nullopt;
}

std::optional<int> MultiplicationBoxes::Rightmost(int row) const {
  const auto cell = std::ranges::find(cells_, row, &ColumnAnswerCell::Row);
  if (cell == cells_.end()) return std::nullopt;
  return static_cast<int>(cell - cells_.begin());
}

std::optional<int> MultiplicationBoxes::Leftmost(int row) const {
  const std::optional<int> first = Rightmost(row);
  if (!first) return std::nullopt;
  // Three boxes from index 4 on end at 4 + 3 - 1 = 6.
  return *first + static_cast<int>(std::ranges::count(cells_, row, &ColumnAnswerCell::Row)) - 1;
}

}  // namespace quorvia
