#pragma once

#include "core/numbers/fraction.h"
#include "generators/code_table.h"

// Fractions and mixed numbers.
namespace quorvia {

// The largest term of the mixed-number exercises, unless the teacher gives another.
constexpr Whole kMixedNumberLimit = 50;

// Of QuestionType, where a fraction and a whole number are multiplied or divided: which of them stands first.
inline constexpr Whole kFractionFirst = 0, kWholeFirst = 1;

struct MixedNumber {
  Whole WholePart = 0;
  Fraction Rest;
};

struct MixedNumberPair {
  MixedNumber First;
  MixedNumber Second;
};

void AddFractionCodes(CodeTable& table);

// Two mixed numbers to compare. Three times in four they differ in one term only, if at all.
MixedNumberPair MakeMixedNumberP51114(RandomSource& random, Whole limit);

// A fraction above 1 in lowest terms that is no whole number, as 7/3. A limit below 3 counts as 3.
Fraction MakeImproperFraction(RandomSource& random, Whole limit);

}  // namespace quorvia
