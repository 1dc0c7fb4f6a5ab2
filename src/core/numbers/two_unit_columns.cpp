/*
 * Computes each unit's column on its own and then settles the small units against the big ones by
 * `ratio`. Sums and products carry after the columns are done, while a difference borrows before
 * them.
 */
#include "core/numbers/two_unit_columns.h"

namespace quorvia {

TwoUnitColumns AddInColumns(TwoUnitNumber first, TwoUnitNumber second, Whole ratio) {
  const TwoUnitNumber columns{first.Big + second.Big, first.Small + second.Small};
  return {.Sign = Operation::Add,
          .Ratio = ratio,
          .Top = first,
          .Bottom = second,
          .ColumnResult = columns,
          .CarriedResult = {columns.Big + columns.Small / ratio, columns.Small % ratio}};
}

// With 60 to one, 5|10 minus 2|40 borrows: the top becomes 4|70 and the columns give 2|30. Given
// small parts below `ratio`, one borrowed unit is enough and nothing is left to carry, so both
// results are equal.
TwoUnitColumns SubtractInColumns(TwoUnitNumber first, TwoUnitNumber second, Whole ratio) {
  const bool borrows = first.Small < second.Small;
  const TwoUnitNumber top = borrows ? TwoUnitNumber{first.Big - 1, first.Small + ratio} : first;
  const TwoUnitNumber columns{top.Big - second.Big, top.Small - second.Small};
  return {.Sign = Operation::Subtract,
          .Ratio = ratio,
          .Top = top,
          .Bottom = second,
          .Borrows = borrows,
          .ColumnResult = columns,
          .CarriedResult = columns};
}

TwoUnitColumns MultiplyInColumns(TwoUnitNumber amount, Whole factor, Whole ratio) {
  const TwoUnitNumber columns{amount.Big * factor, amount.Small * factor};
  // With 10 to one, 5|7 times 3 gives columns 15|21, carried to 17|1.
  return {.Sign = Operation::Multiply,
          .Ratio = ratio,
          .Top = amount,
          .Factor = factor,
          .ColumnResult = columns,
          .CarriedResult = {columns.Big + columns.Small / ratio, columns.Small % ratio}};
}

}  // namespace quorvia
