#include "generators/calculation/calculation.h"

namespace quorvia {

CalculationMaker OneOf(CalculationVariants variants) {
  return [variants = std::move(variants)](RandomSource& random) { return random.RandomItem(variants)(random); };
}

void AddCalculation(CodeTable& table, const QString& codes, Operation operation, CalculationMaker make) {
  table.Add(codes, [operation, make = std::move(make)](Problem& problem, RandomSource& random) {
    const Calculation calculation = make(random);
    problem.Operand1 = calculation.Operand1;
    problem.Operand2 = calculation.Operand2;
    problem.ResultValue = calculation.ResultValue;
    problem.Operand3 = calculation.Remainder;
    problem.SetOperation(operation);
  });
}

void AddOperands(CodeTable& table, const QString& codes, Operation operation, CalculationMaker make) {
  AddCalculation(table, codes, operation, [make = std::move(make)](RandomSource& random) {
    const Calculation calculation = make(random);
    return Calculation{calculation.Operand1, calculation.Operand2};
  });
}

void AddVariants(CodeTable& table, const QString& stem, Operation operation, const CalculationVariants& variants) {
  char letter = 'a';
  for (const CalculationMaker& variant : variants) AddCalculation(table, stem + letter++, operation, variant);
  AddCalculation(table, stem, operation, OneOf(variants));
}

}  // namespace quorvia
