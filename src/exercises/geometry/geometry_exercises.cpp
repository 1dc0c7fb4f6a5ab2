#include "exercises/geometry/geometry_exercises.h"

namespace quorvia {

void AddGeometryExercises(ExerciseList& list) { AddRectangleWindow(list); }

}  // namespace quorvia
