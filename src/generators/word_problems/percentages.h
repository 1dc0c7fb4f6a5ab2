#pragma once

#include "core/problem.h"
#include "core/random.h"
#include "core/tables/records.h"

// The numbers of a percentage problem: a whole A, a part B and a percentage P, with B = A x P : 100.
namespace quorvia {

// Into Operand1 A, Operand2 B and the result P. In numbers, as a textbook sets them: A up to a thousand and P below
// a hundred, with up to two decimals; in a story, within its bounds and at a whole per cent, a sum of money in round
// sums at whole tenths of a per cent. A is never 100 or 1000, of which a percentage is seen at once.
void DrawPercentNumbers(Problem& problem, const PercentRecord* story, RandomSource& random);

}  // namespace quorvia
