#include "exercises/numbers/number_exercises.h"

namespace quorvia {

void AddNumberExercises(ExerciseList& list) {
  // Reading and writing.
  AddRomanConversion(list);
}

}  // namespace quorvia
