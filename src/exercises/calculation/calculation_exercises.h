#pragma once

namespace quorvia {

class ExerciseList;

// The four operations.
void AddCalculationExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddColumnAddition(ExerciseList& list);
void AddOneLineCalculation(ExerciseList& list);

}  // namespace quorvia
