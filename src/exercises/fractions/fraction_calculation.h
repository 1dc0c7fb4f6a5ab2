#pragma once

#include <optional>

#include "core/numbers/fraction.h"

namespace quorvia {

// A calculation with two fractions as the pupil writes it: the result before reducing, where there is something to
// reduce, and then the result in lowest terms, or the whole number that it is. A whole number k takes part as k/1.
struct FractionCalculation {
  std::optional<Fraction> Step;
  std::optional<Whole> WholeResult;  // 0 included
  std::optional<Fraction> Result;    // when the result is not whole

  // a/b + c/d or a/b - c/d, over the least common denominator. The step is written where it can be reduced and where
  // the result is whole, so 1/2 + 1/2 = 2/2 = 1 and 3/5 - 3/5 = 0/5 = 0, but 5/6 + 1/4 = 13/12 at once.
  static FractionCalculation OfSum(Fraction first, Fraction second, bool subtracts);
  // a/b x c/d = ac/bd, and a/b : c/d = ad/bc; the step is written only where it can be reduced.
  static FractionCalculation OfProduct(Fraction first, Fraction second, bool divides);
};

}  // namespace quorvia
