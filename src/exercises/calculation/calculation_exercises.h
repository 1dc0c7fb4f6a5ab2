#pragma once

namespace quorvia {

class ExerciseList;

// The four operations.
void AddCalculationExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddArithmeticMean(ExerciseList& list);
void AddCalculatorExercise(ExerciseList& list);
void AddColumnAddition(ExerciseList& list);
void AddColumnMultiplication(ExerciseList& list);
void AddDecimalLines(ExerciseList& list);
void AddFindUnknown(ExerciseList& list);
void AddTimesAsMany(ExerciseList& list);
void AddOneLineCalculation(ExerciseList& list);
void AddPicturedFacts(ExerciseList& list);
void AddTimesTable(ExerciseList& list);

}  // namespace quorvia
