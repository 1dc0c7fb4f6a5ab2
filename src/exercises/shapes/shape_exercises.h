#pragma once

namespace quorvia {

class ExerciseList;

// Counting the figures, points and segments of pictures, and colouring figures by their size.
void AddShapeExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddFigureCounting(ExerciseList& list);
void AddPointAndSegmentCounting(ExerciseList& list);
void AddTallerShorterColouring(ExerciseList& list);
void AddSegmentColouring(ExerciseList& list);
void AddSceneFigureCounting(ExerciseList& list);
void AddFigureRecognition(ExerciseList& list);
void AddCylindersAndSpheres(ExerciseList& list);
void AddFlowerCards(ExerciseList& list);
void AddShapeSorting(ExerciseList& list);

}  // namespace quorvia
