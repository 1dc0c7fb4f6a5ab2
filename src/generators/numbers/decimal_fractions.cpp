#include "generators/numbers/decimal_fractions.h"

#include <algorithm>
#include <optional>

#include "core/numbers/fraction.h"

namespace quorvia {
namespace {

constexpr Whole kLargestTerm = 10'000;

Whole Power(Whole base, Whole exponent) {
  Whole power = 1;
  for (Whole i = 0; i < exponent; ++i) power *= base;
  return power;
}

// 2^k or 5^k with k from 1 to 4, or 2^i 5^j with i and j from 0 to 4, each family a third of the time.
Whole TwosAndFives(RandomSource& random) {
  switch (random.RandomBetween(1, 3)) {
    case 1:
      return Power(2, random.RandomBetween(1, 4));
    case 2:
      return Power(5, random.RandomBetween(1, 4));
    default: {
      const Whole twos = Power(2, random.RandomBetween(0, 4));
      return twos * Power(5, random.RandomBetween(0, 4));
    }
  }
}

// A numerator that would make the fraction a whole number, such as 8/4, is lowered by one: there would be nothing to
// convert.
Whole NotAMultiple(Whole numerator, Whole denominator) {
  return denominator > 1 && numerator % denominator == 0 ? numerator - 1 : numerator;
}

Fraction Convertible(RandomSource& random) {
  const Whole denominator = TwosAndFives(random);
  return {NotAMultiple(random.RandomBetween(1, kLargestTerm), denominator), denominator};
}

// Equal to m/e, with a common factor a of both terms.
Fraction ConvertibleWithCommonFactor(RandomSource& random) {
  const Whole e = Convertible(random).Denominator;
  const Whole a = std::max<Whole>(2, random.RandomBetween(2, kLargestTerm / e));
  const Whole m = NotAMultiple(random.RandomBetween(1, kLargestTerm / a), e);
  return {a * m, a * e};
}

// Over 10, 100 or 1000, with a numerator up to `largest`, or below the denominator when that is none.
Fraction DecimalFraction(RandomSource& random, std::optional<Whole> largest) {
  const Whole denominator = Pow10(random.RandomBetween(1, 3));
  return {NotAMultiple(random.RandomBetween(1, largest.value_or(denominator - 1)), denominator), denominator};
}

}  // namespace

void RandomData(Problem& problem, RandomSource& random) {
  const bool advanced = problem.UnitIndex == kSecondLevel;
  Fraction drawn;
  switch (static_cast<DecimalFractionTask>(problem.ProblemKind)) {
    case DecimalFractionTask::Recognise:
      drawn = DecimalFraction(random, 1000);
      break;
    case DecimalFractionTask::Convert:
      drawn = advanced ? ConvertibleWithCommonFactor(random) : Convertible(random);
      break;
    case DecimalFractionTask::WriteAsDecimal:
      drawn = DecimalFraction(random, advanced ? std::optional<Whole>(99'999) : std::nullopt);
      break;
    default:
      return;
  }
  problem.FractionNumerator = drawn.Numerator;
  problem.FractionDenominator = drawn.Denominator;
}

}  // namespace quorvia
