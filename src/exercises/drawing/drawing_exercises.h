#pragma once

namespace quorvia {

class ExerciseList;

// Joining dots into segments and figures, adding segments to figures, and perpendicular and parallel lines.
void AddDrawingExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddPointJoining(ExerciseList& list);
void AddFigureJoining(ExerciseList& list);
void AddSegmentAdding(ExerciseList& list);
void AddLineDrawing(ExerciseList& list);
void AddLineJudging(ExerciseList& list);
void AddPointPlacingWindow(ExerciseList& list);
void AddPointStatements(ExerciseList& list);
void AddPointsOnLine(ExerciseList& list);
void AddAngleKinds(ExerciseList& list);
void AddTrianglePuzzle(ExerciseList& list);
void AddCircleDrawing(ExerciseList& list);
void AddMidpointWindow(ExerciseList& list);

}  // namespace quorvia
