/*
 * Turns a two-number problem into the rows, sign and result of a column sum, trimming trailing
 * zeros from the terms but not the result.
 */
#include "exercises/calculation/column_sum.h"

namespace quorvia {

ColumnSum ColumnSum::OfTwo(const Problem& problem) {
  const ScaledDecimal a = problem.FirstDecimal();
  const ScaledDecimal b = problem.SecondDecimal();
  const bool adds = problem.MainOperation() == Operation::Add;
  return {.Rows{FormatScaledDecimal(a, Zeros::Trim), FormatScaledDecimal(b, Zeros::Trim)},
          .Sign = SignOf(adds ? Operation::Add : Operation::Subtract),
          .Result = FormatAllPlaces(adds ? a + b : a - b)};
}

}  // namespace quorvia
