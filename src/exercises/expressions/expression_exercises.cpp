#include "exercises/expressions/expression_exercises.h"

namespace quorvia {

void AddExpressionExercises(ExerciseList& list) {
  AddNumericExpressions(list);
  AddLetterExpressions(list);
  AddAdditionLaws(list);
  AddMultiplicationLaws(list);
}

}  // namespace quorvia
