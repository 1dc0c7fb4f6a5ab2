/*
 * Combines calculation makers and adapts them to the code table. The makers are closures that own
 * what they wrap, so they can run long after registration, and a wrapper draws nothing until it is
 * called. AddOperands and AddVariants both end in AddCalculation, which copies a drawn calculation
 * into a Problem.
 */
#include "generators/calculation/calculation.h"

namespace quorvia {

CalculationMaker OneOf(CalculationVariants variants) {
  return [variants = std::move(variants)](RandomSource& random) { return random.RandomItem(variants)(random); };
}

CalculationMaker Undoing(CalculationMaker subtract) {
  return [subtract = std::move(subtract)](RandomSource& random) {
    const Calculation subtraction = subtract(random);
    // From a - b = c comes c + b, whose sum is a: 62 - 28 = 34 turns into 34 + 28.
    return Sum(subtraction.ResultValue, subtraction.Operand2);
  };
}

CalculationVariants UndoingEach(CalculationVariants subtractions) {
  for (CalculationMaker& variant : subtractions) variant = Undoing(variant);
  return subtractions;
}

void AddCalculation(CodeTable& table, const QString& codes, Operation operation, CalculationMaker make,
                    SourcePlace where) {
  table.Add(
      codes,
      [operation, make = std::move(make)](Problem& problem, RandomSource& random) {
        const Calculation calculation = make(random);
        problem.Operand1 = calculation.Operand1;
        problem.Operand2 = calculation.Operand2;
        problem.ResultValue = calculation.ResultValue;
        // The third operand carries the remainder.
        problem.Operand3 = calculation.Remainder;
        problem.SetOperation(operation);
      },
      where);
}

void AddOperands(CodeTable& table, const QString& codes, Operation operation, CalculationMaker make,
                 SourcePlace where) {
  AddCalculation(
      table, codes, operation,
      [make = std::move(make)](RandomSource& random) {
        const Calculation calculation = make(random);
        // Rebuilding from the operands alone drops the result and remainder that `make` worked
        // out.
        return Calculation{calculation.Operand1, calculation.Operand2};
      },
      where);
}

void AddVariants(CodeTable& table, const QString& stem, Operation operation, const CalculationVariants& variants,
                 SourcePlace where) {
  // Three variants of 3103 become 3103a, 3103b and 3103c; the bare stem then draws from them all.
  char letter = 'a';
  for (const CalculationMaker& variant : variants) AddCalculation(table, stem + letter++, operation, variant, where);
  AddCalculation(table, stem, operation, OneOf(variants), where);
}

}  // namespace quorvia
