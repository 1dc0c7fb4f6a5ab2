/*
 * Hands the caller's one list to each adder in turn, so the measure and money windows join it in
 * call order.
 */
#include "exercises/measures/measure_exercises.h"

namespace quorvia {

void AddMeasureExercises(ExerciseList& list) {
  AddMeasureColumns(list);
  AddMeasureLine(list);
  AddMoneyOperations(list);
  AddMoneyChange(list);
  AddUnitConversion(list);
  AddMeasureComparison(list);
  AddMoneyComparison(list);
  AddMoneyWordProblem(list);
  AddMoneyCounting(list);
  AddUnitCounting(list);
  AddDecimalMeasure(list);
  AddLengthModel(list);
  AddSegmentRulers(list);
  AddRadiusMeasuring(list);
  AddLitreContainers(list);
  AddScalesWindow(list);
  // A new adder needs a call here too, since its declaration alone adds no window.
  AddPouringGame(list);
}

}  // namespace quorvia
