#include "generators/calculation/calculation.h"

namespace quorvia {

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

}  // namespace quorvia
