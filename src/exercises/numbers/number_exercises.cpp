#include "exercises/numbers/number_exercises.h"

namespace quorvia {

void AddNumberExercises(ExerciseList& list) {
  // Reading and writing.
  AddPlaceValue(list);
  AddWordsAndDigits(list);
  AddRomanConversion(list);
}

}  // namespace quorvia
