#include "exercises/expressions/expression_exercises.h"

namespace quorvia {

void AddExpressionExercises(ExerciseList& list) {
  AddNumericExpressions(list);
  AddLetterExpressions(list);
  AddOperationProperties(list);
}

}  // namespace quorvia
