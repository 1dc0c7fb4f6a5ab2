#include "exercises/word_problems/word_problem_exercises.h"

namespace quorvia {

void AddWordProblemExercises(ExerciseList& list) {
  AddChartWindow(list);
  AddUnitReductionWindow(list);
  AddFindTwoNumbersWindow(list);
  AddMapScaleWindow(list);
  AddPercentWindow(list);
  AddMotionWindow(list);
  AddOneStepWindow(list);
  AddTwoStepWindow(list);
  AddDataSeriesWindow(list);
  AddCounterWindows(list);
}

}  // namespace quorvia
