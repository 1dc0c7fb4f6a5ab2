#pragma once

#include <QString>

#include <vector>

#include "core/number_text.h"

// Long division as a pupil writes it. A place is a power of ten of the dividend: 0 the units, -1 the tenths.
namespace quorvia {

enum class DivisionForm {
  Short,    // only the remainders are written; the quotient is whole and may leave a remainder
  Full,     // each product is written and underlined as well
  Decimal,  // the short form, carried on past the comma until nothing remains
};

// A line under the dividend: a product, or a remainder with the digit brought down beside it.
struct WorkingRow {
  QString Text;
  int LastPlace = 0;
  bool IsProduct = false;

  int FirstPlace() const { return LastPlace + static_cast<int>(Text.size()) - 1; }
};

// One character that the pupil writes.
struct DivisionCell {
  static constexpr int kQuotientRow = -1;

  QChar Digit;     // or the quotient's comma
  int Row = 0;     // of the working, from the top
  int Column = 0;  // in the working the place; in the quotient the position from the left

  bool IsInQuotient() const { return Row == kQuotientRow; }
};

struct LongDivision {
  QString Dividend;
  QString Divisor;
  QString Quotient;
  std::vector<WorkingRow> Rows;     // the last one is the remainder
  std::vector<DivisionCell> Cells;  // in the order of writing

  // The index of the cell that an arrow key leads to; `from` where it leads nowhere. Left and Right read the working
  // like lines of text, and cross between it and the quotient's first digit.
  int CellToward(int from, Qt::Key arrow) const;
};

// The divisor must be positive. Only the decimal form takes a dividend with decimals; it drops their trailing zeros.
LongDivision DivideInSteps(ScaledDecimal dividend, Whole divisor, DivisionForm form);

// The dividend that goes with the divisor's mantissa: its comma moves right by as many places as the divisor has.
ScaledDecimal MoveComma(ScaledDecimal dividend, Whole places);

}  // namespace quorvia
