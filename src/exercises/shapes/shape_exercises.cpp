#include "exercises/shapes/shape_exercises.h"

namespace quorvia {

void AddShapeExercises(ExerciseList& list) {
  AddFigureCounting(list);
  AddPointCounting(list);
  AddColouring(list);
  AddFigureScenes(list);
  AddFigureRecognition(list);
  AddSolidRecognition(list);
  AddFlowerCards(list);
  AddShapeSorting(list);
}

}  // namespace quorvia
