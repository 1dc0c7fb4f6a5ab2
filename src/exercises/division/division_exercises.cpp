/*
 * Lists the divisibility window ahead of the long-division windows.
 */
#include "exercises/division/division_exercises.h"

namespace quorvia {

void AddDivisionExercises(ExerciseList& list) {
  AddDivisibilitySigns(list);
  AddWrittenDivision(list);
}

}  // namespace quorvia
