#include "exercises/fractions/fraction_exercises.h"

namespace quorvia {

void AddFractionExercises(ExerciseList& /*list*/) {}

}  // namespace quorvia
