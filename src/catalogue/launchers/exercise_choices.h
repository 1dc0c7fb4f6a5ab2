#pragma once

#include <QStringList>

#include <initializer_list>
#include <vector>

#include "core/random.h"
#include "core/source_place.h"

// The notation in which launchers list their exercises, and the one routine that picks from such a list.
namespace quorvia {

// A problem code and the id of the window that presents it.
struct Exercise {
  QString ProblemCode;
  QString Window;

  bool operator==(const Exercise&) const = default;
};

// Moves the turn on, from `count` back to 1, and returns it.
int AdvanceTurn(int& turn, int count);

// One window, or a pair that present the same problems in two ways, and the row of the action table that names it.
struct WindowChoice {
  enum class Rule { Only, Draw, Turn };

  constexpr WindowChoice(const char* only = nullptr, SourcePlace row = SourcePlace::current())
      : First(only), Row(row) {}
  constexpr WindowChoice(const char* first, const char* second, Rule rule, SourcePlace row = SourcePlace::current())
      : First(first), Second(second), By(rule), Row(row) {}

  QString Pick(RandomSource& random, int& turn) const;

  const char* First;
  const char* Second = nullptr;
  Rule By = Rule::Only;
  SourcePlace Row;
};

constexpr WindowChoice Either(const char* first, const char* second, SourcePlace row = SourcePlace::current()) {
  return {first, second, WindowChoice::Rule::Draw, row};
}
constexpr WindowChoice ShowByTurn(const char* first, const char* second, SourcePlace row = SourcePlace::current()) {
  return {first, second, WindowChoice::Rule::Turn, row};
}

// Entries numbered from 1. An entry is one exercise, or an inner list from which one is drawn.
class ExerciseChoices {
 public:
  // An entry for each word of `codes`. The word "a|b" draws one of its codes, and "4205#" draws its last digit, 1 to 9.
  ExerciseChoices(const QString& codes, WindowChoice window);
  // The entries of several lists, one after another.
  ExerciseChoices(std::initializer_list<ExerciseChoices> lists);
  // A single entry that draws from `inner`.
  static ExerciseChoices OneOf(const ExerciseChoices& inner);

  int Count() const { return static_cast<int>(entries_.size()); }
  int DrawNumber(RandomSource& random) const { return DrawAmong(entries_, random); }
  Exercise Pick(int number, RandomSource& random, int& turn) const;
  // Any entry, as on the first turn.
  Exercise Draw(RandomSource& random) const;
  // Each window once, in the order of the entries.
  QStringList Windows() const;
  // Each problem code with each window that may present it, in the order of the entries.
  std::vector<Exercise> Exercises() const;

 private:
  struct Entry {
    QString ProblemCode;
    WindowChoice Window;
    std::vector<Entry> Inner;
  };

  ExerciseChoices() = default;
  static Entry ParseWord(const QString& word, WindowChoice window);
  static int DrawAmong(const std::vector<Entry>& entries, RandomSource& random);
  static QStringList WindowsIn(const std::vector<Entry>& entries);
  static void AddExercisesIn(const std::vector<Entry>& entries, std::vector<Exercise>& exercises);

  std::vector<Entry> entries_;
};

}  // namespace quorvia
