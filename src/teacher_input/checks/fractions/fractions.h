#pragma once

#include "teacher_input/checks/entries.h"

// Checks of entry rows that hold fractions, each as its numerator and its denominator.
namespace quorvia::input {

void CheckFractionToRead(const Entries& entries, Problem& draft);      // a fraction to read or write
void CheckFractionToReduce(const Entries& entries, Problem& draft);    // a fraction to reduce
void CheckFractionsToCompare(const Entries& entries, Problem& draft);  // two fractions to compare
void CheckFractionSum(const Entries& entries, Problem& draft);         // fraction, + or -, fraction
void CheckFractionProduct(const Entries& entries, Problem& draft);     // fraction, x or :, fraction
void CheckWholeTimesFraction(const Entries& entries, Problem& draft);  // a whole number times a fraction
void CheckWholeByFraction(const Entries& entries, Problem& draft);     // a whole number divided by a fraction
void CheckFractionByWhole(const Entries& entries, Problem& draft);     // fraction, x or :, whole number
void CheckFractionToPicture(const Entries& entries, Problem& draft);   // a proper fraction to picture

}  // namespace quorvia::input
