/*
 * Registers the geometry windows in one call, from the circle's first to the triangle's last.
 */
#include "exercises/geometry/geometry_exercises.h"

namespace quorvia {

void AddGeometryExercises(ExerciseList& list) {
  AddCircleCalculation(list);
  AddCuboidCalculation(list);
  AddBrokenLineLength(list);
  AddQuadrilateralCalculation(list);
  AddTriangleCalculation(list);
}

}  // namespace quorvia
