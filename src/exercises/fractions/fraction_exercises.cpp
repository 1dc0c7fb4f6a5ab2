#include "exercises/fractions/fraction_exercises.h"

namespace quorvia {

void AddFractionExercises(ExerciseList& list) {
  AddComparisons(list);
  AddDecimalFractions(list);
  AddFractionRecognition(list);
  AddFractionCalculations(list);
  AddFractionTasks(list);
  AddCommonDenominators(list);
}

}  // namespace quorvia
