#pragma once

#include "services/blocks/columns/digit_row.h"
#include "services/long_division/long_division.h"

namespace quorvia {

// Where the characters of a long division stand. A layout of its own, such as one with units, sets the two corners.
struct DivisionGrid {
  QPointF UnitsCorner;     // top right of the dividend's units digit; the working starts one line below
  QPointF QuotientCorner;  // top left of the quotient's first digit
  // Of the working's lines and their cells. A long working is written in lower lines, so that it is not shown smaller.
  double LineHeight = kCell.height();

  // The left edge of a place's column. The dividend's comma has a narrow column that the working leaves empty.
  double ColumnLeft(const LongDivision& division, int place) const;
  double RowTop(const LongDivision& division, int row) const;
  QRectF AreaOf(const LongDivision& division, const DivisionCell& cell) const;
  // The room of a line under a product.
  double RuleRoom() const;
};

// The height of the working's lines at which the division's board is no taller than `height`: the usual height where
// it fits, and never lower than a line that still holds its digits clearly.
double LineHeightWithin(const LongDivision& division, double height);

// Prints the quotient and the working, as a solution shows them.
void PrintCells(Item& parent, const LongDivision& division, const DivisionGrid& grid, const TextStyle& style);

// What is given of a long division: dividend, divisor, the two bars and the lines under the products. Its cells are
// left to DivisionBoxes or PrintCells.
class DivisionBoard : public Item {
 public:
  // Both numbers are followed by `struck_zeros` zeros that are crossed out and take no part in the division.
  DivisionBoard(Item* parent, const LongDivision& division, int struck_zeros = 0, const TextStyle& style = {},
                double line_height = kCell.height());

  const DivisionGrid& Grid() const { return grid_; }

 private:
  // Returns the right end.
  double AddNumber(const QString& number, double left, int struck_zeros);
  void UnderlineProducts(const LongDivision& division);

  TextStyle style_;
  DivisionGrid grid_;
};

}  // namespace quorvia
