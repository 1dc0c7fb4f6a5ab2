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

// How the two denominators relate; the values are those that the exercise and its input panel store.
enum class DenominatorRelation { Coprime = 1, Multiple = 2, SharedFactor = 3, Any = 4 };

// By the maker of the relation; a number outside the relations counts as Any.
FractionPair MakeFractionPair(RandomSource& random, Whole relation, Whole limit);

}  // namespace quorvia
