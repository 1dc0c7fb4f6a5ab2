#pragma once

#include "teacher_input/checks/entries.h"

// The check of the litres that a teacher sets for the pouring game.
namespace quorvia::input {

inline constexpr Whole kFewestPouredLitres = 10;
inline constexpr Whole kMostPouredLitres = 50;

// The litres in the big container, a whole number from 10 to 50, and its picture 1 to 3. Of the two complaints the
// range is told whenever the value is out of it, a number with a fraction within it is told to be whole.
void CheckLitreContainer(const QString& litres, Whole container, Problem& draft);

}  // namespace quorvia::input
