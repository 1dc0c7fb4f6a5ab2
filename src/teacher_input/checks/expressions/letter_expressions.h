#pragma once

#include "teacher_input/checks/entries.h"

// Expressions in letters whose values are given, for the window that substitutes them and works the value out.
namespace quorvia::input {

struct LetterExpressionEntries {
  Whole Form = 1;  // as the window numbers its shapes, 1 to 9
  Entries Ranges;  // lower and upper bound of the numbers that are added, then of those that are multiplied
  Entries Terms;   // the first number, the first sign, the second number and, from form 5, the second sign and third
};

// Writes the numbers in written order, the operations and the form. Every step of the expression as it is written
// must give a whole number of seven digits at most.
void CheckLetterExpression(const LetterExpressionEntries& entries, Problem& draft);

}  // namespace quorvia::input
