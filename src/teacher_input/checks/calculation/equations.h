#pragma once

#include "generators/calculation/find_unknown.h"
#include "teacher_input/checks/entries.h"

// Equations with one unknown, as the teacher types them.
namespace quorvia::input {

// The entries are the known numbers a, b and, in a sum of three terms, c. Writes them, the unknown and EquationKind.
void CheckEquation(Unknown unknown, const Entries& entries, Problem& draft);

}  // namespace quorvia::input
