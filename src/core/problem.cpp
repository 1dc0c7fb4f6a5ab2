/*
 * Reads the operation with a fallback for unknown codes, and resets part of the shared slots.
 */
#include "core/problem.h"

namespace quorvia {

Operation Problem::MainOperation() const { return OperationCoded(OperationCode).value_or(Operation::Multiply); }

// Operation codes, real values, fractions, answers and lists keep their old contents, so whoever
// needs them fresh must set them.
void Problem::ClearForNextProblem() {
  ResultValue = Operand1 = Operand2 = Operand3 = 0;
  ResultPlaces = Operand1Places = Operand2Places = Operand3Places = 0;
  QuestionType = ProblemMode = UnitIndex = ProblemOption = ProblemVariant = 0;
  Quantity1Big = Quantity2Big = Quantity1Small = Quantity2Small = 0;
}

}  // namespace quorvia
