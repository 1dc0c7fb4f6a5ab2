#pragma once

#include "services/blocks/columns/two_unit_columns_board.h"
#include "services/long_division/division_board.h"
#include "services/long_division/two_unit_division.h"

namespace quorvia {

// A character that the pupil writes in a division of two units.
struct WrittenCell {
  enum class Part { Quotient, Working };

  QRectF Area;
  QChar Digit;
  Part In = Part::Working;
  bool IsSmallUnits = false;
  // In the working, the line counted from the division's first step and the place; in a quotient, 0 and the position
  // from the left. The small units' first lines are those of their division; the changed remainder and the sum
  // follow as the last two, though they stand above it.
  int Row = 0;
  int Column = 0;
};

// What is given of a division of two units: the amount with its unit words, the divisor, the two bars, the unit
// words of the quotient and, under the dividend, the small part written again or the column in which the big units'
// remainder is changed and added. Every character that the pupil writes has its place among the Cells, which are in
// the order of writing: the big division; the changed remainder from the left and its sum from the units; the small
// division.
class TwoUnitDivisionBoard : public Item {
 public:
  TwoUnitDivisionBoard(Item* parent, const TwoUnitDivision& division, const UnitNames& units,
                       const TextStyle& style = {});

  const std::vector<WrittenCell>& Cells() const { return cells_; }
  // The place of the highest digit of the number that a part divides.
  int LastColumn(bool small_units) const { return small_units ? small_last_column_ : big_last_column_; }
  // Whether the big units' remainder is changed and added to the small part.
  bool CarriesRemainder() const { return carries_; }

 private:
  void AddCells(const LongDivision& division, const DivisionGrid& grid, bool small_units);
  void AddRun(const QString& digits, double right, double top, int row, bool from_units);

  std::vector<WrittenCell> cells_;
  int big_last_column_ = 0;
  int small_last_column_ = 0;
  bool carries_ = false;
};

}  // namespace quorvia
