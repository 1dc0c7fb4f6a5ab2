#pragma once

#include "core/tables/records.h"
#include "teacher_input/checks/entries.h"

namespace quorvia::input {

// The bounds of the whole and of the percentage within which numbers are drawn and, for the percentage that one
// number is of another, typed. A percentage may be a decimal, as savings pay 0,5 % a month.
struct PercentBounds {
  Whole LeastWhole = 10;
  Whole MostWhole = 1'000'000;
  ScaledDecimal LeastPercent{1};
  ScaledDecimal MostPercent{99};
};

// A story's bounds as its table row gives them: wholes, and percentages of up to two decimals.
PercentBounds StoryBounds(const PercentRecord& story);

// What the teacher gave for a percentage problem: its type (1 the percentage that the second number is of the first,
// 2 a percentage of the first number, 3 the number of which a percentage is the second), and the boxes that the type
// shows: the first and the second numbers for type 1, the first and the percentage for type 2, the second and the
// percentage for type 3. With a story the bounds are its own.
struct PercentEntries {
  Whole Type = 1;
  bool FromStory = false;
  PercentBounds Bounds;
  QString StoryUnit;  // of the number that the story asks
  QString First;
  QString Second;
  QString Percent;
};

// Whether a story's unit counts people, things or money, which come in whole numbers; a measure such as kg does not.
bool CountsWholes(const QString& unit);

// Writes the whole, the part and the percentage, each exactly, or refuses: the numbers of a type are whole and not 0,
// and the percentage, and for type 3 the number found, end after a few decimals; the number that a story asks in a
// unit that counts is whole.
void CheckPercentage(const PercentEntries& entries, Problem& draft);

// The teacher's numbers told in a story of the table: in the one drawn, `drawn`, where they keep to its bounds, or
// else in the first other story of their type that takes them, as a class of 32 with 75 % does where a shop's sugar
// was drawn. Returns the place of that story in `stories`, or refuses as the story drawn does.
Whole CheckPercentageInStories(PercentEntries entries, const std::vector<PercentRecord>& stories, Whole drawn,
                               Problem& draft);

}  // namespace quorvia::input
