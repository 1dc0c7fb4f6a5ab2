#pragma once

#include "teacher_input/checks/entries.h"

// Checks of entry rows that hold fractions, each as its numerator and its denominator.
namespace quorvia::input {

void TestPS(const Entries& entries, Problem& draft);                 // a fraction to read or write
void TestInpFraction(const Entries& entries, Problem& draft);        // a fraction to reduce
void TestInpFraction2(const Entries& entries, Problem& draft);       // two fractions to compare
void TestInpFractionAddSub(const Entries& entries, Problem& draft);  // fraction, + or -, fraction
void TestInpFractionMulDiv(const Entries& entries, Problem& draft);  // fraction, x or :, fraction
void TestInpWholeFraction(const Entries& entries, Problem& draft);   // a whole number times a fraction
void TestInpFractionWhole(const Entries& entries, Problem& draft);   // fraction, x or :, whole number
void TestInpFractionSmall(const Entries& entries, Problem& draft);   // a proper fraction to picture

}  // namespace quorvia::input
