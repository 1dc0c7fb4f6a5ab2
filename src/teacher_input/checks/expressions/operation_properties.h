#pragma once

#include "teacher_input/checks/entries.h"

// Numbers on which a law of the operations is to be applied, as the teacher types them.
namespace quorvia::input {

// Which two of three numbers make a round one: a sum for the additions, a product for the multiplications; 1 for the
// first and second, 2 for the second and third, 3 for the third and first, 0 for none. Round is a digit 1 to 9 times
// 10, 100 and so on, up to `largest`.
Whole RoundSumPair(Whole a, Whole b, Whole c, Whole largest);
Whole RoundProductPair(Whole a, Whole b, Whole c);

// The additions: property 1 (commutative) with kind 1 (fill in a number) or 2 (fill in a sign), or property 2
// (associative). The numbers are at most `largest`. Writes the numbers, and the round pair of the associative sums.
void CheckAdditionProperty(Whole property, Whole kind, Whole largest, const Entries& numbers, Problem& draft);

// The multiplications and divisions: kind 1 to 15, with the digits of the factors (1 to 3). Kinds 1, 5 and 7 take
// two numbers, the others three. Writes the numbers and, in kind 3, the round pair.
void CheckMultiplicationProperty(Whole kind, Whole factor_digits, const Entries& numbers, Problem& draft);

}  // namespace quorvia::input
