#include "exercises/geometry/geometry_exercises.h"

namespace quorvia {

void AddGeometryExercises(ExerciseList& list) {
  AddCircleWindow(list);
  AddCubeWindow(list);
  AddLinesWindow(list);
  AddRectangleWindow(list);
  AddTriangleWindow(list);
}

}  // namespace quorvia
