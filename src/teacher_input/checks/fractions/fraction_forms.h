#pragma once

#include "teacher_input/checks/entries.h"

// Checks of fractions that an exercise writes in another form: over a common denominator, or as a mixed number.
namespace quorvia::input {

// Two fractions, numerator and denominator each, to bring to a common denominator.
void CheckCommonDenominatorPair(const Entries& entries, Problem& draft);

// The range of a conversion between a fraction and a mixed number. A fraction that the exercise draws needs 3 at
// least, for a denominator from 3 up to it.
Whole CheckMixedNumberRange(const QString& range, bool draws);
// Within the range: a fraction above 1 as numerator and denominator, or a mixed number as whole part, numerator and
// denominator. Writes the fraction.
void CheckMixedNumber(Whole range, const Entries& entries, Problem& draft);

}  // namespace quorvia::input
