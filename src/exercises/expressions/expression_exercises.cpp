#include "exercises/expressions/expression_exercises.h"

namespace quorvia {

void AddExpressionExercises(ExerciseList& list) {
  AddNumericExpressions(list);
  AddOperationProperties(list);
}

}  // namespace quorvia
