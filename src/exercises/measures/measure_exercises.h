#pragma once

namespace quorvia {

class ExerciseList;

// Measures of two units added, subtracted, multiplied and divided, in columns and in one line; and Vietnamese money.
void AddMeasureExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddMeasureColumns(ExerciseList& list);
void AddMeasureLine(ExerciseList& list);
void AddMoneyOperations(ExerciseList& list);
void AddMoneyChange(ExerciseList& list);
void AddUnitConversion(ExerciseList& list);
void AddMeasureComparison(ExerciseList& list);
void AddMoneyComparison(ExerciseList& list);
void AddMoneyWordProblem(ExerciseList& list);
void AddMoneyCounting(ExerciseList& list);
void AddUnitCounting(ExerciseList& list);
void AddDecimalMeasure(ExerciseList& list);
void AddLengthModel(ExerciseList& list);
void AddSegmentRulers(ExerciseList& list);
void AddRadiusMeasuring(ExerciseList& list);
void AddLitreContainers(ExerciseList& list);
void AddScalesWindow(ExerciseList& list);
void AddPouringGame(ExerciseList& list);

}  // namespace quorvia
