#pragma once

#include "generators/calculation/find_unknown.h"
#include "teacher_input/checks/entries.h"

// Equations with one unknown, typed or drawn.
namespace quorvia::input {

// The entries are the known numbers a, b and, in a sum of three terms, c. Writes them, the unknown and EquationKind.
void CheckEquation(Unknown unknown, const Entries& entries, Problem& draft);

// Draws the equation of a problem code into a proposal. An unknown code only clears the numbers.
void MakeInputValues(const QString& code, Problem& proposal, RandomSource& random);

}  // namespace quorvia::input
