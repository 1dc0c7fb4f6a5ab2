#pragma once

namespace quorvia {

class ExerciseList;

// Word problems and questions on data.
void AddWordProblemExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddChartQuestions(ExerciseList& list);
void AddUnitReductionWindow(ExerciseList& list);
void AddFindTwoNumbers(ExerciseList& list);
void AddMapScaleWindow(ExerciseList& list);
void AddPercentWindow(ExerciseList& list);
void AddMotionWindow(ExerciseList& list);
void AddOneStepStoryWindow(ExerciseList& list);
void AddTwoStepStoryWindow(ExerciseList& list);
void AddDataSeriesWindow(ExerciseList& list);
void AddCounterWindows(ExerciseList& list);

}  // namespace quorvia
