#include "core/problem.h"

namespace quorvia {

Operation Problem::MainOperation() const {
  return OperationCode >= 0 && OperationCode <= 3 ? static_cast<Operation>(OperationCode) : Operation::Multiply;
}

void Problem::ClearForNextProblem() {
  ResultValue = Operand1 = Operand2 = Operand3 = 0;
  ResultPlaces = Operand1Places = Operand2Places = Operand3Places = 0;
  QuestionType = ProblemMode = UnitIndex = ProblemOption = ProblemVariant = 0;
  Quantity1Big = Quantity2Big = Quantity1Small = Quantity2Small = 0;
}

}  // namespace quorvia
