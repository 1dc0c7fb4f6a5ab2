/*
 * Works a sum or product out as one unreduced fraction with its common divisor, from which Finish
 * derives the lowest terms and either a whole number or a fraction.
 */
#include "exercises/fractions/fraction_calculation.h"

namespace quorvia {
namespace {

// The result of `unreduced` divided by `common`, and the step when it is to be written.
FractionCalculation Finish(Fraction unreduced, Whole common, bool writes_step) {
  const Fraction lowest{unreduced.Numerator / common, unreduced.Denominator / common};
  FractionCalculation calculation;
  if (writes_step) calculation.Step = unreduced;
  // A zero numerator counts as whole under any denominator: 0/5 with a common divisor of 1 stays
  // 0/5 and gives 0.
  if (lowest.Numerator == 0 || lowest.Denominator == 1) {
    calculation.WholeResult = lowest.Numerator / lowest.Denominator;
  } else {
    calculation.Result = lowest;
  }
  return calculation;
}

}  // namespace

FractionCalculation FractionCalculation::OfSum(Fraction first, Fraction second, bool subtracts) {
  const Whole denominator = Lcm(first.Denominator, second.Denominator);
  const Whole a = first.Numerator * (denominator / first.Denominator);
  const Whole c = second.Numerator * (denominator / second.Denominator);
  const Fraction unreduced{subtracts ? a - c : a + c, denominator};
  const Whole common = unreduced.Numerator < 1 ? 1 : Gcd(unreduced.Numerator, denominator);
  // The divisor alone does not show this: 2/1 + 3/1 = 5/1 has a common divisor of 1, yet as a
  // whole result it still gets its step.
  const bool is_whole = unreduced.Numerator < 1 || common == denominator;
  return Finish(unreduced, common, common > 1 || is_whole);
}

FractionCalculation FractionCalculation::OfProduct(Fraction first, Fraction second, bool divides) {
  // Dividing puts the second numerator into the denominator, so it must not be 0.
  const Fraction unreduced = divides
                                 ? Fraction{first.Numerator * second.Denominator, first.Denominator * second.Numerator}
                                 : Fraction{first.Numerator * second.Numerator, first.Denominator * second.Denominator};
  const Whole common = Gcd(unreduced.Numerator, unreduced.Denominator);
  return Finish(unreduced, common, common > 1);
}

}  // namespace quorvia
