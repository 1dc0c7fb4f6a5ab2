/*
 * Registers the windows of the four operations by handing one list to each topic's own function in
 * turn.
 */
#include "exercises/calculation/calculation_exercises.h"

namespace quorvia {

void AddCalculationExercises(ExerciseList& list) {
  AddArithmeticMean(list);
  AddCalculatorExercise(list);
  AddColumnAddition(list);
  AddColumnMultiplication(list);
  AddDecimalLines(list);
  AddFindUnknown(list);
  AddTimesAsMany(list);
  AddOneLineCalculation(list);
  AddPicturedFacts(list);
  AddTimesTable(list);
}

}  // namespace quorvia
