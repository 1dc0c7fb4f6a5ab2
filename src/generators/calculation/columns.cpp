/*
 * Turns a pattern of column rules into a maker that draws both numbers digit by digit, from the
 * leading column to the units, and then calculates with them.
 */
#include "generators/calculation/columns.h"

#include <algorithm>

namespace quorvia {
namespace {

CalculationMaker CalculationsLike(ColumnPattern pattern, Calculation (*calculate)(Whole, Whole)) {
  return [pattern = std::move(pattern), calculate](RandomSource& random) {
    Whole upper = 0;
    Whole lower = 0;
    for (const DigitColumn& column : pattern) {
      const Whole upper_digit = column.Upper.Draw(random);
      WholeRange lower_digits = column.Lower(upper_digit);
      // A leading 0 would make the lower number shorter than its pattern. Blank columns are exempt
      // because 0 is their only digit.
      if (lower == 0 && column.Lower != column_rules::Blank) lower_digits.Low = std::max<Whole>(lower_digits.Low, 1);
      upper = 10 * upper + upper_digit;
      lower = 10 * lower + lower_digits.Draw(random);
    }
    return calculate(upper, lower);
  };
}

}  // namespace

CalculationMaker SumsLike(ColumnPattern pattern) { return CalculationsLike(std::move(pattern), Sum); }
CalculationMaker DifferencesLike(ColumnPattern pattern) { return CalculationsLike(std::move(pattern), Difference); }

}  // namespace quorvia
