#include "exercises/numbers/number_exercises.h"

namespace quorvia {

void AddNumberExercises(ExerciseList& list) {
  // Games.
  AddCountingGames(list);
  AddCountingLessons(list);

  // Counting, adding and comparing with pictures.
  AddPictureCounting(list);
  AddPictureComparison(list);
  AddPictureBoards(list);
  AddNumberCardBoard(list);

  // Missing numbers.
  AddSequenceFilling(list);
  AddMissingNumberTable(list);
  AddNumberBetween(list);

  // Reading and writing.
  AddPlaceValue(list);
  AddWordsAndDigits(list);
  AddRomanConversion(list);
}

}  // namespace quorvia
