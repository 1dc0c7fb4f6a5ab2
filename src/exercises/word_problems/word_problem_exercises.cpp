/*
 * Fills one exercise list with the word problem and data windows, handing it to each group's own
 * function in turn.
 */
#include "exercises/word_problems/word_problem_exercises.h"

namespace quorvia {

void AddWordProblemExercises(ExerciseList& list) {
  AddChartQuestions(list);
  AddUnitReductionWindow(list);
  AddFindTwoNumbers(list);
  AddMapScaleWindow(list);
  AddPercentWindow(list);
  AddMotionWindow(list);
  AddOneStepStoryWindow(list);
  AddTwoStepStoryWindow(list);
  AddDataSeriesWindow(list);
  AddCounterWindows(list);
}

}  // namespace quorvia
