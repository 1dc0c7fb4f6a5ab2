/*
 * Turns a problem's decimals into the formatted rows, sign and result of a written sum. The
 * arithmetic is done on scaled decimals and only then formatted.
 */
#include "exercises/calculation/addition/column_sum.h"

namespace quorvia {

ColumnSum ColumnSum::OfTwo(const Problem& problem) {
  const ScaledDecimal a = problem.FirstDecimal();
  const ScaledDecimal b = problem.SecondDecimal();
  // Every operation other than Add is treated as subtraction.
  const bool adds = problem.MainOperation() == Operation::Add;
  return {.Rows{FormatAllPlaces(a), FormatAllPlaces(b)},
          .Sign = SignOf(adds ? Operation::Add : Operation::Subtract),
          .Result = FormatAllPlaces(adds ? a + b : a - b)};
}

ColumnSum ColumnSum::OfThree(const Problem& problem) {
  ColumnSum sum{.Sign = SignOf(Operation::Add)};
  // Grows term by term: 1,25, 2,5 and 3 make 6,75.
  ScaledDecimal total;
  for (const ScaledDecimal& term : {problem.FirstDecimal(), problem.SecondDecimal(), problem.ThirdDecimal()}) {
    sum.Rows.append(FormatAllPlaces(term));
    total = total + term;
  }
  sum.Result = FormatAllPlaces(total);
  return sum;
}

}  // namespace quorvia
