#pragma once

#include <array>
#include <utility>

#include "core/random.h"

// Lists of five numbers from `low` to `high`, of which exactly one answers a question on divisibility. A range too
// narrow for the divisors gives numbers just outside it, but never a second answer.
namespace quorvia {

using DivisorPair = std::pair<Whole, Whole>;
inline constexpr DivisorPair kDivisorPairs[] = {{2, 3}, {2, 5}, {2, 9}, {3, 5}, {5, 9}};

struct DivisibilityList {
  Whole Divisor = 0;
  Whole SecondDivisor = 0;  // 0 when the question has one divisor
  std::array<Whole, 5> Numbers{};
  Whole Answer = 0;
  int Position = 0;  // of the answer, 1 to 5
};

// These draw two divisors without a common factor. The answer is a multiple of:
DivisibilityList MakeDivisibleByBoth(RandomSource& random, Whole low, Whole high);       // both
DivisibilityList MakeDivisibleByNeither(RandomSource& random, Whole low, Whole high);    // neither
DivisibilityList MakeDivisibleByFirstOnly(RandomSource& random, Whole low, Whole high);  // the first only

// The answer is the one number that `divisor` does not divide.
DivisibilityList MakeOneNotDivisible(RandomSource& random, Whole divisor, Whole low, Whole high);
// The answer is the one multiple of `divisor`.
DivisibilityList MakeOneDivisible(RandomSource& random, Whole divisor, Whole low, Whole high);

}  // namespace quorvia
