#pragma once

#include "core/numbers/two_unit_number.h"

namespace quorvia {

// Amounts of two units added, subtracted or multiplied in columns, as a pupil writes them: each unit's column on its
// own first, so that the small units may pass one big unit (47 giờ 70 phút), and then the result with the small units
// carried into big ones (48 giờ 10 phút).
struct TwoUnitColumns {
  Operation Sign = Operation::Add;
  Whole Ratio = 1;  // small units in a big one
  // As they stand in the columns: a subtraction that must borrow shows its first amount with one big unit already
  // changed into small ones.
  TwoUnitNumber Top;
  TwoUnitNumber Bottom;  // the second amount; unused by a multiplication
  Whole Factor = 0;      // of a multiplication
  bool Borrows = false;

  TwoUnitNumber ColumnResult;
  TwoUnitNumber CarriedResult;

  // The carried result leaves out a part that is 0; it never has both parts 0.
  bool ShowsBigResult() const { return CarriedResult.Big != 0; }
  bool ShowsSmallResult() const { return CarriedResult.Small != 0; }
};

// `ratio` must be positive. A difference takes the first amount to be the larger.
TwoUnitColumns AddInColumns(TwoUnitNumber first, TwoUnitNumber second, Whole ratio);
TwoUnitColumns SubtractInColumns(TwoUnitNumber first, TwoUnitNumber second, Whole ratio);
TwoUnitColumns MultiplyInColumns(TwoUnitNumber amount, Whole factor, Whole ratio);

}  // namespace quorvia
