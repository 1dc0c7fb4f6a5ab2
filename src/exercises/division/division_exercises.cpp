#include "exercises/division/division_exercises.h"

namespace quorvia {

void AddDivisionExercises(ExerciseList& list) { AddWrittenDivision(list); }

}  // namespace quorvia
