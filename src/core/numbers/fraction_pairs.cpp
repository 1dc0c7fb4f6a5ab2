/*
 * Draws two fractions whose denominators stand in a chosen relation. Each maker settles the
 * denominators first, and WithNumerator then adds a numerator to each that does not make a whole
 * number, except over 1. The draws follow a fixed order, so changing that order changes what a
 * given seed produces.
 */
#include "core/numbers/fraction_pairs.h"

#include <algorithm>
#include <utility>

namespace quorvia {
namespace {

// A numerator that would make the fraction a whole number, such as 4/4 or 8/4, is lowered by one; over 1 that would
// leave 0/1, so it is drawn above 1.
Fraction WithNumerator(RandomSource& random, Whole limit, Whole denominator) {
  if (denominator == 1) return {random.RandomBetween(2, std::max<Whole>(limit, 2)), 1};
  const Whole numerator = random.RandomBetween(1, limit);
  // The denominator is at least 2 here, so a multiple of it is too, and lowering it leaves at
  // least 1: 8/4 becomes 7/4.
  return {numerator % denominator == 0 ? numerator - 1 : numerator, denominator};
}

FractionPair WithNumerators(RandomSource& random, Whole limit, Whole first, Whole second) {
  return {WithNumerator(random, limit, first), WithNumerator(random, limit, second)};
}

FractionPair InEitherOrder(RandomSource& random, Whole limit, Whole first, Whole second) {
  if (random.Heads()) std::swap(first, second);
  return WithNumerators(random, limit, first, second);
}

// Two numbers from 2 to `high`; one that divides the other is raised by 1.
std::pair<Whole, Whole> DrawUnrelated(RandomSource& random, Whole high) {
  Whole first = random.RandomBetween(2, high);
  Whole second = random.RandomBetween(2, high);
  // Equal numbers also divide each other, so 4 and 4 become 4 and 5. The result can be one above
  // `high`.
  if (first % second == 0) {
    ++second;
  } else if (second % first == 0) {
    ++first;
  }
  return {first, second};
}

Whole DrawFactor(RandomSource& random, Whole limit, Whole base) {
  // The upper end is limit / base rounded up, so the product can pass the limit by less than one
  // base: with limit 10 and base 4 the factor is 2 or 3, and 4 * 3 is 12.
  return random.RandomBetween(2, (limit + base - 1) / base);
}

// Half the limit leaves room for a factor of at least 2.
Whole HalfOf(Whole limit) { return std::max<Whole>(limit / 2, 2); }

}  // namespace

FractionPair MakeFractionPairRandom(RandomSource& random, Whole limit) {
  const Whole high = std::max<Whole>(limit - 1, 2);
  const Whole first = random.RandomBetween(2, high);
  const Whole second = random.RandomBetween(2, high);
  // `high` stops one short of the limit so that raising an equal number stays within it, for
  // limits from 3 up.
  return InEitherOrder(random, limit, first == second ? first + 1 : first, second);
}

FractionPair MakeFractionPairMultiple(RandomSource& random, Whole limit) {
  const Whole base = random.RandomBetween(2, HalfOf(limit));
  const Whole factor = DrawFactor(random, limit, base);
  return InEitherOrder(random, limit, base, base * factor);
}

FractionPair MakeFractionPairReduced(RandomSource& random, Whole limit) {
  const auto [first, second] = DrawUnrelated(random, std::max<Whole>(limit, 2));
  const Whole common = Gcd(first, second);
  // Dividing by the greatest common divisor leaves no shared factor: 4 and 6 become 2 and 3. A
  // denominator can come out as 1, as when 6 and 2 are drawn, become 6 and 3, and reduce to 2 and
  // 1; WithNumerator has its own case for that.
  return WithNumerators(random, limit, first / common, second / common);
}

FractionPair MakeFractionPairScaled(RandomSource& random, Whole limit) {
  const auto [first, second] = DrawUnrelated(random, HalfOf(limit));
  const Whole factor = DrawFactor(random, limit, std::max(first, second));
  return WithNumerators(random, limit, first * factor, second * factor);
}

FractionPair MakeFractionPair(RandomSource& random, Whole relation, Whole limit) {
  switch (static_cast<DenominatorRelation>(relation)) {
    case DenominatorRelation::Coprime:
      return MakeFractionPairReduced(random, limit);
    case DenominatorRelation::Multiple:
      return MakeFractionPairMultiple(random, limit);
    case DenominatorRelation::SharedFactor:
      return MakeFractionPairScaled(random, limit);
    case DenominatorRelation::Any:
      break;
  }
  return MakeFractionPairRandom(random, limit);
}

}  // namespace quorvia
