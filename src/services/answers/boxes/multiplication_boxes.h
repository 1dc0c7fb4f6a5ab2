#pragma once

#include "services/answers/boxes/character_boxes.h"
#include "services/blocks/columns/multiplication_columns.h"

namespace quorvia {

// A box for every digit of a written multiplication, filled row by row from the right.
class MultiplicationBoxes : public CharacterBoxes {
 public:
  explicit MultiplicationBoxes(MultiplicationColumns& columns);

 protected:
  int BoxToward(int index, Qt::Key key) const override;

 private:
  // Columns count leftwards from the units of the factors.
  struct ColumnAnswerCell {
    int Column;
    int Row;
  };

  void AddRow(MultiplicationColumns& columns, const MultiplicationColumns::Row& row, int number,
              const QString& accepts);
  std::optional<int> FindCell(int column, int row) const;
  // The boxes at the two ends of a row, if there is such a row.
  std::optional<int> Rightmost(int row) const;
  std::optional<int> Leftmost(int row) const;

  std::vector<ColumnAnswerCell> cells_;
  int sum_row_;
  int last_row_;
};

}  // namespace quorvia
