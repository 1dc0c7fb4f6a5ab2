#include "generators/calculation/decimal/decimal_calculation.h"

#include <algorithm>

namespace quorvia {

void DecimalCalculation::StoreIn(Problem& problem) const {
  problem.Operand1 = First.Mantissa;
  problem.Operand1Places = First.Places;
  problem.Operand2 = Second.Mantissa;
  problem.Operand2Places = Second.Places;
  problem.ResultValue = Quotient.Mantissa;
  problem.ResultPlaces = Quotient.Places;
}

void AddDecimalCalculation(CodeTable& table, const QString& codes, Operation operation, DecimalMaker make) {
  table.Add(codes, [operation, make = std::move(make)](Problem& problem, RandomSource& random) {
    make(random).StoreIn(problem);
    problem.SetOperation(operation);
  });
}

Whole DrawPlacesUpTo(RandomSource& random, std::initializer_list<Whole> limits) {
  return random.RandomBetween(1, std::min(limits));
}

}  // namespace quorvia
