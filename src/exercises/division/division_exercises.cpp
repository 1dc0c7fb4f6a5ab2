#include "exercises/division/division_exercises.h"

namespace quorvia {

void AddDivisionExercises(ExerciseList& list) {
  AddDivisibility(list);
  AddWrittenDivision(list);
}

}  // namespace quorvia
