#pragma once

namespace quorvia {

class ExerciseList;

// The values of expressions, worked in steps, and the properties of the operations.
void AddExpressionExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddNumericExpressionWindow(ExerciseList& list);
void AddLetterExpressionWindow(ExerciseList& list);
void AddAdditionLaws(ExerciseList& list);
void AddMultiplicationLaws(ExerciseList& list);

}  // namespace quorvia
