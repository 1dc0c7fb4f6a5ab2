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
DrawnProperty MakeOperationData1(RandomSource& random, const PropertyBounds& bounds);
// Two addends, and R within 19 of one of them.
DrawnProperty MakeOperationData14(RandomSource& random, const PropertyBounds& bounds);
// Three addends, of which just two make a round number.
DrawnProperty MakeOperationData15(RandomSource& random, const PropertyBounds& bounds);
// P x Q, both small.
DrawnProperty MakeOperationData7(RandomSource& random, const PropertyBounds& bounds);
// P x Q x R.
DrawnProperty MakeOperationData11(RandomSource& random, const PropertyBounds& bounds);
// Three factors, of which two make a round number.
DrawnProperty MakeOperationData18(RandomSource& random, const PropertyBounds& bounds);
// P x (Q + R).
DrawnProperty MakeOperationData8(RandomSource& random, const PropertyBounds& bounds);
// P x (Q - R). The difference is 1, or so small that the product hardly exceeds the largest one.
DrawnProperty MakeOperationData6(RandomSource& random, const PropertyBounds& bounds);
// P x Q, where Q is 11, 101, 1001, ...
DrawnProperty MakeOperationData4(RandomSource& random, const PropertyBounds& bounds);
// P x Q, where Q is 9, 99, 999, ...
DrawnProperty MakeOperationData5(RandomSource& random, const PropertyBounds& bounds);
// (P + Q) : R, where R divides both.
DrawnProperty MakeOperationData3(RandomSource& random, const PropertyBounds& bounds);
// (P - Q) : R, where R divides both.
DrawnProperty MakeOperationData2(RandomSource& random, const PropertyBounds& bounds);
// P : (Q x R), which is exact.
DrawnProperty MakeOperationData9(RandomSource& random, const PropertyBounds& bounds);
// P : Q : R, which is exact.
DrawnProperty MakeOperationData10(RandomSource& random, const PropertyBounds& bounds);
// P : (Q x R), which is exact, where Q x R is 10, 100 or 1000.
DrawnProperty MakeOperationData12(RandomSource& random, const PropertyBounds& bounds);
// (P x Q) : R, where P and Q are different multiples of R.
DrawnProperty MakeOperationData16(RandomSource& random, const PropertyBounds& bounds);
// (P x Q) : R, where R divides just one of the factors.
DrawnProperty MakeOperationData17(RandomSource& random, const PropertyBounds& bounds);
// (P x Q) : R, where R is a divisor of P times a divisor of Q.
DrawnProperty MakeOperationData13(RandomSource& random, const PropertyBounds& bounds);

}  // namespace quorvia
