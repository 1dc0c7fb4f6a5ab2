#pragma once

namespace quorvia {

class ExerciseList;

// Number sense: reading, writing, counting and comparing.
void AddNumberExercises(ExerciseList& list);

// Each adds the windows of one file.
void AddNumberBetween(ExerciseList& list);
void AddMissingNumberTable(ExerciseList& list);
void AddSequenceFilling(ExerciseList& list);
void AddCountingGames(ExerciseList& list);
void AddCountingLessons(ExerciseList& list);
void AddPlaceValue(ExerciseList& list);
void AddWordsAndDigits(ExerciseList& list);
void AddPictureCounting(ExerciseList& list);
void AddPictureComparison(ExerciseList& list);
void AddPictureBoards(ExerciseList& list);
void AddNumberCardBoard(ExerciseList& list);
void AddRomanConversion(ExerciseList& list);

}  // namespace quorvia
