#pragma once

namespace quorvia {

class ExerciseList;

// Number sense: reading, writing, counting and comparing.
void AddNumberExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddRomanConversion(ExerciseList& list);

}  // namespace quorvia
