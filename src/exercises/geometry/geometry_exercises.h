#pragma once

namespace quorvia {

class ExerciseList;

// Perimeter, area and volume, worked out beside a figure drawn to scale.
void AddGeometryExercises(ExerciseList& list);

// Each adds the window of one file.
void AddCircleWindow(ExerciseList& list);
void AddCubeWindow(ExerciseList& list);
void AddLinesWindow(ExerciseList& list);
void AddRectangleWindow(ExerciseList& list);
void AddTriangleWindow(ExerciseList& list);

}  // namespace quorvia
