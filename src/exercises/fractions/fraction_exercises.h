#pragma once

namespace quorvia {

class ExerciseList;

// Fractions, mixed numbers and decimals: naming, reducing, calculating, converting and comparing them.
void AddFractionExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddComparisons(ExerciseList& list);
void AddDecimalFractions(ExerciseList& list);
void AddFractionRecognition(ExerciseList& list);
void AddFractionCalculations(ExerciseList& list);
void AddFractionTasks(ExerciseList& list);
void AddCommonDenominators(ExerciseList& list);

}  // namespace quorvia
