#pragma once

#include <optional>

#include "core/numbers/fraction.h"

namespace quorvia {

// A fraction written anew, as far as the task asks: on the way a reduced fraction, then a whole part, a fraction or
// both. What is not written stays empty.
struct WrittenFraction {
  std::optional<Fraction> Step;
  std::optional<Whole> WholePart;
  std::optional<Fraction> Rest;

  // In lowest terms: 12/8 = 3/2, 5/7 = 5/7; a denominator that divides the numerator leaves the whole number alone.
  static WrittenFraction Reduced(Fraction given);
  // In lowest terms with the whole part split off: 12/8 = 3/2 = 1 1/2, and 6/8 = 3/4 = 3/4. The reduced fraction is a
  // step of its own only where the given one reduces.
  static WrittenFraction AsMixedNumber(Fraction given);
  // The whole part split off over the given denominator, unreduced: 10/4 = 2 2/4 and 4/1 = 4 0/1.
  static WrittenFraction SplitWhole(Fraction given);
  // Back to one fraction over the same denominator: 2 1/3 = 7/3.
  static WrittenFraction Joined(Fraction given);
};

}  // namespace quorvia
