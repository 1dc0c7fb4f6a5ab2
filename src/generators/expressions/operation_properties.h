#pragma once

#include <optional>

#include "generators/whole_range.h"

// Numbers built so that a property of the operations can be used on them. There are none when the bounds allow none.
namespace quorvia {

struct PropertyBounds {
  WholeRange Large;
  WholeRange Small;  // not used by the additions
  Whole LargestProduct = 999'999'999;
};

// Which two of three numbers make a round one.
enum class RoundPair { None, FirstAndSecond, SecondAndThird, FirstAndThird };

struct PropertyNumbers {
  Whole P = 0;
  Whole Q = 0;
  Whole R = 0;
  RoundPair Arrangement = RoundPair::None;
};

using DrawnProperty = std::optional<PropertyNumbers>;

// Two addends to swap.
DrawnProperty MakeTwoAddends(RandomSource& random, const PropertyBounds& bounds);
// Two addends, and R within 19 of one of them.
DrawnProperty MakeNearAddend(RandomSource& random, const PropertyBounds& bounds);
// Three addends, of which just two make a round number.
DrawnProperty MakeRoundSum(RandomSource& random, const PropertyBounds& bounds);
// P x Q, both small.
DrawnProperty MakeTwoFactors(RandomSource& random, const PropertyBounds& bounds);
// P x Q x R.
DrawnProperty MakeThreeFactors(RandomSource& random, const PropertyBounds& bounds);
// Three factors, of which two make a round number.
DrawnProperty MakeRoundProduct(RandomSource& random, const PropertyBounds& bounds);
// P x (Q + R).
DrawnProperty MakeTimesSum(RandomSource& random, const PropertyBounds& bounds);
// P x (Q - R). The difference is 1, or so small that the product hardly exceeds the largest one.
DrawnProperty MakeTimesDifference(RandomSource& random, const PropertyBounds& bounds);
// P x Q, where Q is 11, 101, 1001, ...
DrawnProperty MakeTimesPowerOfTenPlusOne(RandomSource& random, const PropertyBounds& bounds);
// P x Q, where Q is 9, 99, 999, ...
DrawnProperty MakeTimesPowerOfTenMinusOne(RandomSource& random, const PropertyBounds& bounds);
// (P + Q) : R, where R divides both.
DrawnProperty MakeSumOfMultiples(RandomSource& random, const PropertyBounds& bounds);
// (P - Q) : R, where R divides both and P is the larger.
DrawnProperty MakeDifferenceOfMultiples(RandomSource& random, const PropertyBounds& bounds);
// P : (Q x R), which is exact.
DrawnProperty MakeQuotientByProduct(RandomSource& random, const PropertyBounds& bounds);
// P : Q : R, which is exact.
DrawnProperty MakeQuotientByTwoDivisors(RandomSource& random, const PropertyBounds& bounds);
// P : (Q x R), which is exact, where Q x R is 10, 100 or 1000.
DrawnProperty MakeQuotientByRoundProduct(RandomSource& random, const PropertyBounds& bounds);
// (P x Q) : R, where P and Q are different multiples of R.
DrawnProperty MakeTwoMultiples(RandomSource& random, const PropertyBounds& bounds);
// (P x Q) : R, where R divides just one of the factors.
DrawnProperty MakeOneMultiple(RandomSource& random, const PropertyBounds& bounds);
// (P x Q) : R, where R is a divisor of P times a divisor of Q, and none of the three is 1.
DrawnProperty MakeSplitDivisor(RandomSource& random, const PropertyBounds& bounds);

}  // namespace quorvia
