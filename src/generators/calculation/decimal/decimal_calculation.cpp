/*
 * Carries a DecimalCalculation into a Problem. AddDecimalCalculation wraps a maker in a table
 * entry that draws, stores the numbers and then sets the operation.
 */
#include "generators/calculation/decimal/decimal_calculation.h"

#include <algorithm>

namespace quorvia {

void DecimalCalculation::StoreIn(Problem& problem) const {
  problem.SetOperands(First, Second);
  problem.SetResultDecimal(Quotient);
}

void AddDecimalCalculation(CodeTable& table, const QString& codes, Operation operation, DecimalMaker make,
                           SourcePlace where) {
  table.Add(
      codes,
      [operation, make = std::move(make)](Problem& problem, RandomSource& random) {
        make(random).StoreIn(problem);
        problem.SetOperation(operation);
      },
      where);
}

// Needs at least one limit, since std::min has no result for an empty list.
Whole DrawPlacesUpTo(RandomSource& random, std::initializer_list<Whole> limits) {
  return random.RandomBetween(1, std::min(limits));
}

}  // namespace quorvia
