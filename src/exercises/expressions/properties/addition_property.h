#pragma once

#include "exercises/expressions/properties/operation_property.h"

namespace quorvia {

// A law of addition applied to p, q and r, in one of three kinds: 1 p + q = q + p with the numbers to fill in; 2 the
// sign between p + q and a sum that shares an addend with it; 3 p + q + r the convenient way, by its round pair.
struct AdditionProperty {
  enum Law : Whole { kAddendsInEitherOrder = 1, kSignBetweenSums = 2, kRoundPairOfAddends = 3 };
  // What the problem's `ProblemVariant` and `ProblemOption` hold.
  static constexpr Whole kCommutative = 1, kAssociative = 2;
  static constexpr Whole kNumberTask = 1, kSignTask = 2;

  Whole Kind = kAddendsInEitherOrder;
  Whole P = 0;
  Whole Q = 0;
  Whole R = 0;
  Whole Pair = 0;  // kind 3: 1 for p and q, 2 for q and r, 3 for p and r; 0 finds the round one

  // The kind from the property (1 commutative, 2 associative) in `ProblemVariant` and, for the commutative one, the
  // task (1 a number, 2 a sign) in `ProblemOption`.
  static AdditionProperty Of(const Problem& problem);
  // Draws the size of the numbers and the numbers of the problem's kind.
  static void Draw(RandomSource& random, Problem& problem);

  // Kinds 1 and 2 are written in one of two shapes: kind 1 with the box for p (1) or for q (2), kind 2 with the
  // second sum r + p (1) or q + r (2).
  PropertyWork Work(int shape = 1) const;
};

}  // namespace quorvia
