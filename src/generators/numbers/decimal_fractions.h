#pragma once

#include "core/problem.h"
#include "core/random.h"

// The fractions of the exercises on decimal fractions, drawn for a kind and level that are already chosen.
namespace quorvia {

// The kinds of those exercises, in ProblemKind; the level is in UnitIndex.
enum class DecimalFractionTask { Recognise = 1, Convert = 2, WriteAsDecimal = 3 };
inline constexpr Whole kFirstLevel = 1, kSecondLevel = 2;

// Writes FractionNumerator and FractionDenominator for the ProblemKind and UnitIndex of the problem:
// to recognise, a decimal fraction of up to 1000 over 10, 100 or 1000; to convert, a fraction whose denominator has
// no prime factors but 2 and 5 (level 1) or the same with a common factor (level 2); to write as a decimal, a proper
// decimal fraction (level 1) or one with a numerator up to 99999 (level 2). Another kind writes nothing.
void RandomData(Problem& problem, RandomSource& random);

}  // namespace quorvia
