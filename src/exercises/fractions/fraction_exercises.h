#pragma once

namespace quorvia {

class ExerciseList;

// Fractions, mixed numbers and decimals: naming, reducing, calculating, converting and comparing them.
void AddFractionExercises(ExerciseList& list);

}  // namespace quorvia
