#pragma once

#include "teacher_input/checks/entries.h"

// Checks of the fractions that the teacher gives to the exercises on decimal fractions.
namespace quorvia::input {

// A numerator and a denominator for the kind that the draft's ProblemKind already holds: to recognise or to write
// as a decimal, a fraction over a power of ten; to convert, one that some power of ten up to 10^6 turns into a
// decimal fraction. The fraction is written as typed, unreduced.
void CheckDecimalFraction(const Entries& entries, Problem& draft);

}  // namespace quorvia::input
