#pragma once

#include "core/numbers/fraction.h"
#include "core/random.h"

// Two fractions to bring to a common denominator. Their terms are about `limit` at most, and neither equals 1.
namespace quorvia {

struct FractionPair {
  Fraction First;
  Fraction Second;
};

// The denominators differ.
FractionPair MakeFractionPairRandom(RandomSource& random, Whole limit);
// One denominator is a multiple of the other.
FractionPair MakeFractionPairMultiple(RandomSource& random, Whole limit);
// The denominators share no factor.
FractionPair MakeFractionPairReduced(RandomSource& random, Whole limit);
// The denominators share a factor.
FractionPair MakeFractionPairScaled(RandomSource& random, Whole limit);

}  // namespace quorvia
