/*
 * Fills one exercise list with the fraction windows by passing it to each adding function in turn.
 */
#include "exercises/fractions/fraction_exercises.h"

namespace quorvia {

void AddFractionExercises(ExerciseList& list) {
  AddSignComparison(list);
  AddDecimalFractions(list);
  AddFractionRecognition(list);
  AddFractionCalculationWindow(list);
  AddFractionTaskWindow(list);
  AddCommonDenominators(list);
}

}  // namespace quorvia
