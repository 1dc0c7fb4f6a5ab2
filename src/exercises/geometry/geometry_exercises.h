#pragma once

namespace quorvia {

class ExerciseList;

// Perimeter, area and volume, worked out beside a figure drawn to scale.
void AddGeometryExercises(ExerciseList& list);

// Each adds the window of one file.
void AddCircleCalculation(ExerciseList& list);
void AddCuboidCalculation(ExerciseList& list);
void AddBrokenLineLength(ExerciseList& list);
void AddQuadrilateralCalculation(ExerciseList& list);
void AddTriangleCalculation(ExerciseList& list);

}  // namespace quorvia
