#pragma once

namespace quorvia {

class ExerciseList;

// Fractions, mixed numbers and decimals: naming, reducing, calculating, converting and comparing them.
void AddFractionExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddSignComparison(ExerciseList& list);
void AddDecimalFractions(ExerciseList& list);
void AddFractionRecognition(ExerciseList& list);
void AddFractionCalculationWindow(ExerciseList& list);
void AddFractionTaskWindow(ExerciseList& list);
void AddCommonDenominators(ExerciseList& list);

}  // namespace quorvia
