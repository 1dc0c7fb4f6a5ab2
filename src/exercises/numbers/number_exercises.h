#pragma once

namespace quorvia {

class ExerciseList;

// Number sense: reading, writing, counting and comparing.
void AddNumberExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddPlaceValue(ExerciseList& list);
void AddWordsAndDigits(ExerciseList& list);
void AddRomanConversion(ExerciseList& list);

}  // namespace quorvia
