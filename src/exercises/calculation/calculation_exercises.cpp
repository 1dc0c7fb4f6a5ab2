#include "exercises/calculation/calculation_exercises.h"

namespace quorvia {

void AddCalculationExercises(ExerciseList& list) {
  AddColumnAddition(list);
  AddOneLineCalculation(list);
}

}  // namespace quorvia
