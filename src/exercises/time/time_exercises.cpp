/*
 * Fills one list with the windows on time, calling each topic's function in a fixed order, clocks
 * first.
 */
#include "exercises/time/time_exercises.h"

namespace quorvia {

void AddTimeExercises(ExerciseList& list) {
  AddClockReading(list);
  AddTimeColumns(list);
  AddTimeDivision(list);
  AddTimeWordProblem(list);
  AddTimeUnitConversion(list);
  AddCalendars(list);
  AddYearQuestions(list);
  AddTimeOfDayStory(list);
  AddDateSpanStory(list);
}

}  // namespace quorvia
