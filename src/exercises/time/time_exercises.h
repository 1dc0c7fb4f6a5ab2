#pragma once

namespace quorvia {

class ExerciseList;

// Clocks, and amounts of time added, subtracted, multiplied and divided.
void AddTimeExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddClockReading(ExerciseList& list);
void AddTimeColumns(ExerciseList& list);
void AddTimeDivision(ExerciseList& list);
void AddTimeWordProblem(ExerciseList& list);
void AddTimeUnitConversion(ExerciseList& list);
void AddCalendars(ExerciseList& list);
void AddYearQuestions(ExerciseList& list);
void AddTimeOfDayStory(ExerciseList& list);
void AddDateSpanStory(ExerciseList& list);

}  // namespace quorvia
