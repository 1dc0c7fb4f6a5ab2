/*
 * Reduces and splits by integer division and fills only the parts that are to be written; the
 * given denominator must not be 0.
 */
#include "exercises/fractions/written_fraction.h"

namespace quorvia {
namespace {

Fraction InLowestTerms(Fraction given) {
  const Whole common = Gcd(given.Numerator, given.Denominator);
  return {given.Numerator / common, given.Denominator / common};
}

}  // namespace

WrittenFraction WrittenFraction::Reduced(Fraction given) {
  const Fraction lowest = InLowestTerms(given);
  if (lowest.Denominator == 1) return {.WholePart = lowest.Numerator};
  return {.Rest = lowest};
}

WrittenFraction WrittenFraction::AsMixedNumber(Fraction given) {
  const Fraction lowest = InLowestTerms(given);
  if (lowest.Denominator == 1) return {.WholePart = lowest.Numerator};
  WrittenFraction written;
  // 12/8 reduces to 3/2 and so gets a step; 3/4 stays as it is and gets none.
  if (lowest != given) written.Step = lowest;
  const Whole whole = lowest.Numerator / lowest.Denominator;
  if (whole > 0) written.WholePart = whole;
  // In lowest terms with a denominator above 1 the rest is never 0: 3/2 leaves 3 - 1 * 2 = 1, so
  // 1/2.
  written.Rest = Fraction{lowest.Numerator - whole * lowest.Denominator, lowest.Denominator};
  return written;
}

WrittenFraction WrittenFraction::SplitWhole(Fraction given) {
  const Whole whole = given.Numerator / given.Denominator;
  return {.WholePart = whole, .Rest = Fraction{given.Numerator - whole * given.Denominator, given.Denominator}};
}

WrittenFraction WrittenFraction::Joined(Fraction given) { return {.Rest = given}; }

}  // namespace quorvia
