#pragma once

namespace quorvia {

class ExerciseList;

// Long division and the signs of divisibility.
void AddDivisionExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddDivisibilitySigns(ExerciseList& list);
void AddWrittenDivision(ExerciseList& list);

}  // namespace quorvia
