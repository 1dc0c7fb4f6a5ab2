/*
 * Turns strings of problem codes into a tree of entries and picks exercises from it. ParseWord
 * builds the tree, and Pick walks from a numbered entry down to a single code, then asks that
 * entry's window rule for a window. The random source and the turn belong to the caller, so the
 * order of draws (number, inner lists, window) decides what a seed yields.
 */
#include "catalogue/launchers/exercise_choices.h"

namespace quorvia {

int AdvanceTurn(int& turn, int count) {
  // With a count of 2, a turn of 0 gives 1, 1 gives 2, and 2 or anything higher gives 1 again.
  turn = turn < count ? turn + 1 : 1;
  return turn;
}

QString WindowChoice::Pick(RandomSource& random, int& turn) const {
  if (By == Rule::Only) return First;
  const Whole number = By == Rule::Draw ? random.RandomBetween(1, 2) : AdvanceTurn(turn, 2);
  return number == 1 ? First : Second;
}

ExerciseChoices::ExerciseChoices(const QString& codes, WindowChoice window) {
  for (const QString& word : codes.split(u' ')) entries_.push_back(ParseWord(word, window));
}

ExerciseChoices::ExerciseChoices(std::initializer_list<ExerciseChoices> lists) {
  for (const ExerciseChoices& list : lists) entries_.insert(entries_.end(), list.entries_.begin(), list.entries_.end());
}

ExerciseChoices ExerciseChoices::OneOf(const ExerciseChoices& inner) {
  ExerciseChoices list;
  list.entries_.push_back({.Inner = inner.entries_});
  return list;
}

Exercise ExerciseChoices::Pick(int number, RandomSource& random, int& turn) const {
  // Numbers start at 1, and the caller must pass one from 1 to Count(), since the index is not
  // checked.
  const Entry* entry = &entries_[number - 1];
  while (!entry->Inner.empty()) entry = &entry->Inner[DrawAmong(entry->Inner, random) - 1];
  return {entry->ProblemCode, entry->Window.Pick(random, turn)};
}

Exercise ExerciseChoices::Draw(RandomSource& random) const {
  // This turn is thrown away afterwards, so a ShowByTurn pair always answers with its first window
  // here.
  int turn = 0;
  return Pick(DrawNumber(random), random, turn);
}

QStringList ExerciseChoices::Windows() const {
  QStringList windows = WindowsIn(entries_);
  windows.removeDuplicates();
  return windows;
}

std::vector<Exercise> ExerciseChoices::Exercises() const {
  std::vector<Exercise> exercises;
  AddExercisesIn(entries_, exercises);
  return exercises;
}

ExerciseChoices::Entry ExerciseChoices::ParseWord(const QString& word, WindowChoice window) {
  Entry entry;
  // The bar is tested first because "4205#|4206#" also ends in '#'; each part then comes back
  // through here and expands to nine codes.
  if (word.contains(u'|')) {
    for (const QString& code : word.split(u'|')) entry.Inner.push_back(ParseWord(code, window));
  } else if (word.endsWith(u'#')) {
    for (int digit = 1; digit <= 9; ++digit) entry.Inner.push_back({word.chopped(1) + QString::number(digit), window});
  } else {
    entry = {word, window};
  }
  return entry;
}

int ExerciseChoices::DrawAmong(const std::vector<Entry>& entries, RandomSource& random) {
  // With nothing to choose no draw is spent, so a seed gives the same problems with or without a launcher.
  return entries.size() == 1 ? 1 : static_cast<int>(random.RandomBetween(1, static_cast<double>(entries.size())));
}

QStringList ExerciseChoices::WindowsIn(const std::vector<Entry>& entries) {
  QStringList windows;
  for (const Entry& entry : entries) {
    for (const char* window : {entry.Window.First, entry.Window.Second}) {
      if (window) windows.append(window);
    }
    windows += WindowsIn(entry.Inner);
  }
  return windows;
}

void ExerciseChoices::AddExercisesIn(const std::vector<Entry>& entries, std::vector<Exercise>& exercises) {
  for (const Entry& entry : entries) {
    for (const char* window : {entry.Window.First, entry.Window.Second}) {
      const Exercise exercise{entry.ProblemCode, window};
      // An entry with an inner list has no code of its own, and a lone window leaves Second null;
      // both are passed over.
      if (entry.Inner.empty() && window && std::ranges::find(exercises, exercise) == exercises.end()) {
        exercises.push_back(exercise);
      }
    }
    AddExercisesIn(entry.Inner, exercises);
  }
}

}  // namespace quorvia
