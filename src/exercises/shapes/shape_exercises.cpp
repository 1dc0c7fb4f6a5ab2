/*
 * Hands one exercise list to each group's Add function in turn, so the groups register in the
 * order written.
 */
#include "exercises/shapes/shape_exercises.h"

namespace quorvia {

void AddShapeExercises(ExerciseList& list) {
  AddFigureCounting(list);
  AddPointAndSegmentCounting(list);
  AddTallerShorterColouring(list);
  AddSegmentColouring(list);
  AddSceneFigureCounting(list);
  AddFigureRecognition(list);
  AddCylindersAndSpheres(list);
  AddFlowerCards(list);
  AddShapeSorting(list);
}

}  // namespace quorvia
