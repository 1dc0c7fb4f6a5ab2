/*
 * Passes one exercise list through twelve adders in turn, so each receives it as the earlier ones
 * left it.
 */
#include "exercises/drawing/drawing_exercises.h"

namespace quorvia {

void AddDrawingExercises(ExerciseList& list) {
  AddPointJoining(list);
  AddFigureJoining(list);
  AddSegmentAdding(list);
  AddLineDrawing(list);
  AddLineJudging(list);
  AddPointPlacingWindow(list);
  AddPointStatements(list);
  AddPointsOnLine(list);
  AddAngleKinds(list);
  AddTrianglePuzzle(list);
  AddCircleDrawing(list);
  AddMidpointWindow(list);
}

}  // namespace quorvia
