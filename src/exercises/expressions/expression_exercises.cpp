/*
 * Registers the expression windows by calling each group's own function in a fixed order.
 */
#include "exercises/expressions/expression_exercises.h"

namespace quorvia {

void AddExpressionExercises(ExerciseList& list) {
  AddNumericExpressionWindow(list);
  AddLetterExpressionWindow(list);
  AddAdditionLaws(list);
  AddMultiplicationLaws(list);
}

}  // namespace quorvia
