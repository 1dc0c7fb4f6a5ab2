#include "generators/expressions/operation_properties.h"

#include <algorithm>
#include <cmath>

#include "generators/attempt.h"

namespace quorvia {
namespace {

// Two numbers that make a round one, and a third, in the places that `arrangement` gives them.
PropertyNumbers Arrange(RoundPair arrangement, Whole one, Whole partner, Whole other) {
  if (arrangement == RoundPair::FirstAndSecond) return {one, partner, other, arrangement};
  if (arrangement == RoundPair::SecondAndThird) return {other, one, partner, arrangement};
  return {one, other, partner, arrangement};
}

// One try at each property. Lower bounds are at least 1 here.
class Properties {
 public:
  Properties(RandomSource& random, DrawAttempt& attempt, const PropertyBounds& bounds)
      : random_(random),
        draw_(attempt),
        large_(bounds.Large.WithoutZero()),
        small_(bounds.Small.WithoutZero()),
        largest_product_(bounds.LargestProduct) {}

  PropertyNumbers TwoAddends() { return {draw_.From(large_), draw_.From(large_)}; }

  PropertyNumbers NearAddend() {
    constexpr Whole kReach = 20;
    const WholeRange addends{large_.Low, large_.High - kReach};
    const Whole p = draw_.From(addends);
    const Whole q = draw_.From(addends);
    const Whole base = random_.Heads() ? q : p;
    const Whole distance = draw_.Between(0, std::min(base, kReach) - 1);
    return {p, q, random_.Heads() ? base + distance : base - distance};
  }

  PropertyNumbers RoundSum() {
    const Whole high = std::max<Whole>(large_.High, 1);
    const Whole most_zeros = RoundToEven(Log10(high));
    const Whole zeros = draw_.Between(1, most_zeros);
    const Whole step = Pow10(zeros);
    const Whole most_steps = zeros < most_zeros ? 9 : std::max<Whole>(RoundToEven(1.0 * high / step), 1);
    const Whole round = step * draw_.Between(1, most_steps);
    // Ten is too small to be split into two numbers of two digits.
    const Whole least = round == 10 && large_.Low == 10 ? 1 : large_.Low;
    const Whole one = draw_.Between(least, round - least);
    const Whole partner = round - one;
    const auto is_rival = [&](Whole n) { return (n + one) % step == 0 || (n + partner) % step == 0; };
    Whole other = draw_.From(large_);
    if (is_rival(other)) other += 2;
    draw_.Require(!is_rival(other) && std::max({one, partner, other}) <= high);
    return Arrange(DrawArrangement(), one, partner, other);
  }

  PropertyNumbers TwoFactors() {
    const Whole p = Factor(small_, small_.Low);
    return {p, Factor(small_, p)};
  }

  PropertyNumbers ThreeFactors() {
    const Whole p = Factor(large_, small_.Low * small_.Low);
    const Whole q = Factor(small_, p * small_.Low);
    return {p, q, Factor(small_, p * q)};
  }

  // digit x 10^zeros, with all its fives in one factor and all its twos in the other.
  PropertyNumbers RoundProduct() {
    const Whole most_zeros = DigitCount(large_.High) - 1;
    const Whole leading_digit = DigitAt(large_.High, most_zeros);
    const Whole zeros = draw_.Between(1, std::max<Whole>(most_zeros, 1));
    const Whole digit = draw_.Between(2, zeros == most_zeros ? std::max<Whole>(leading_digit, 2) : 9);
    const Whole share = DrawShareOfDigit(digit);
    const Whole one = share * Power(random_.Heads() ? 5 : 2, zeros);
    const Whole round = digit * Pow10(zeros);
    const Whole other = Factor(large_, round);
    return Arrange(DrawArrangement(), one, round / one, other);
  }

  PropertyNumbers TimesSum() {
    const Whole p = Factor(large_, 2 * small_.Low);
    const Whole sum = Factor({2 * small_.Low, small_.High}, p);
    const Whole q = draw_.Between(small_.Low, sum - small_.Low);
    return {p, q, sum - q};
  }

  // A difference of 1 would leave the bracket nothing to multiply; only where the bounds leave no other is it `least`.
  PropertyNumbers TimesDifferenceFrom(Whole least) {
    const Whole p = draw_.From(large_);
    const Whole difference = draw_.Between(least, std::min(small_.High - 1, DivideRoundingUp(largest_product_, p)));
    const Whole r = draw_.Between(small_.Low, small_.High - difference);
    return {p, r + difference, r};
  }

  PropertyNumbers TimesPowerOfTenPlusOne() { return TimesNearPowerOfTen(1); }
  PropertyNumbers TimesPowerOfTenMinusOne() { return TimesNearPowerOfTen(-1); }

  // A divisor of 1 would leave nothing to divide; only where the bounds leave no other is it `least`.
  PropertyNumbers SumOfMultiplesFrom(Whole least) {
    constexpr WholeRange kUpToSixDigits{1, 999'999};
    const Whole r = draw_.From({std::max(small_.Low, least), small_.High});
    return {r * draw_.Cofactor(r, kUpToSixDigits), r * draw_.Cofactor(r, kUpToSixDigits), r};
  }
  PropertyNumbers SumOfMultiples() { return SumOfMultiplesFrom(2); }
  PropertyNumbers AnySumOfMultiples() { return SumOfMultiplesFrom(1); }

  // The minuend is the larger multiple, so that the bracket holds more than nothing; neither multiple nor the bracket
  // is the divisor itself, which would divide to 1, and the divisor is not 1, but where the bounds leave no other.
  PropertyNumbers DifferenceOfMultiplesFrom(Whole least_times) {
    const Whole r = draw_.From({std::max(small_.Low, least_times), small_.High});
    const Whole times = draw_.Between(2 * least_times, large_.High / r);
    return {r * times, r * draw_.Between(least_times, times - least_times), r};
  }
  PropertyNumbers TimesDifference() { return TimesDifferenceFrom(2); }
  PropertyNumbers AnyTimesDifference() { return TimesDifferenceFrom(1); }
  PropertyNumbers DifferenceOfMultiples() { return DifferenceOfMultiplesFrom(2); }
  PropertyNumbers AnyDifferenceOfMultiples() { return DifferenceOfMultiplesFrom(1); }

  // Neither divisor nor the quotient is 1, which would leave a step with nothing to work out.
  PropertyNumbers MultipleOfTwoFactors() {
    const WholeRange factors{std::max<Whole>(small_.Low, 2), small_.High};
    const Whole q = draw_.From(factors.UpTo(large_.High / (2 * factors.Low)));
    const Whole r = draw_.From(factors.UpTo(large_.High / (2 * q)));
    const Whole quotient = draw_.Between(2, large_.High / (q * r));
    return {quotient * q * r, q, r};
  }

  // As MultipleOfTwoFactors, where the bounds leave no room but for a 1.
  PropertyNumbers AnyMultipleOfTwoFactors() {
    const Whole quotient = draw_.Between(1, large_.High / (small_.Low * small_.Low));
    const Whole q = draw_.From(small_.UpTo(large_.High / (small_.Low * quotient)));
    const Whole r = draw_.From(small_.UpTo(large_.High / (quotient * q)));
    return {quotient * q * r, q, r};
  }

  PropertyNumbers MultipleOfRoundProduct() {
    const Whole zeros = draw_.Between(1, 3);
    const Whole prime = random_.Heads() ? 5 : 2;
    const Whole q = Power(prime, draw_.Between(1, zeros));
    return {draw_.From(small_) * Pow10(zeros), q, Pow10(zeros) / q};
  }

  PropertyNumbers TwoMultiples() {
    const Whole r = draw_.From(small_.UpTo(TruncateNumber(std::sqrt(largest_product_))));
    const Whole p_times = draw_.Cofactor(r, large_, largest_product_ / (r * r));
    Whole q_times = draw_.Cofactor(r, small_, largest_product_ / (p_times * r * r));
    if (q_times == p_times) q_times = p_times == 1 ? 2 : p_times - 1;
    return {p_times * r, q_times * r, r};
  }

  PropertyNumbers OneMultiple() {
    const Whole r = draw_.From(small_);
    const bool first_divides = random_.Heads();
    const Whole multiple = r * draw_.Cofactor(r, first_divides ? large_ : small_);
    const Whole times = draw_.Cofactor(r, first_divides ? small_ : large_, largest_product_ / (multiple * r));
    const Whole other = times * r + draw_.Between(1, r - 1);
    draw_.Require(other <= largest_product_ / multiple);
    return first_divides ? PropertyNumbers{multiple, other, r} : PropertyNumbers{other, multiple, r};
  }

  PropertyNumbers SplitDivisor() {
    const Whole p_share = draw_.Between(1, small_.High / 2);
    const Whole q_share = draw_.Between(1, small_.High / p_share);
    const Whole r = p_share * q_share;
    const Whole p = MultipleOfShare(p_share, r, large_.High / r);
    const Whole q = MultipleOfShare(q_share, r, std::min(small_.High / r, largest_product_ / (r * p)));
    // A factor or a divisor of 1 leaves nothing to work out.
    draw_.Require(std::min({p, q, r}) >= 2);
    return {p, q, r};
  }

 private:
  // A number of `range` whose product with `others` is not too large.
  Whole Factor(WholeRange range, Whole others) { return draw_.From(range.UpTo(largest_product_ / others)); }

  RoundPair DrawArrangement() { return static_cast<RoundPair>(random_.RandomBetween(1, 3)); }

  // The first of two factors of a digit.
  Whole DrawShareOfDigit(Whole digit) {
    if (digit == 9) return 3;
    if (digit > 2 && digit % 2 == 0) return digit / 2;
    return random_.Heads() ? 1 : digit;
  }

  PropertyNumbers TimesNearPowerOfTen(Whole offset) {
    const Whole q = Pow10(draw_.Between(1, DigitCount(large_.High - 1))) + offset;
    return {Factor(large_, q), q};
  }

  // A multiple of `share` up to `divisor` x `most_times` that the divisor divides only when it equals the share.
  Whole MultipleOfShare(Whole share, Whole divisor, Whole most_times) {
    const Whole times = draw_.Between(0, most_times - 1);
    return times * divisor + share * draw_.Between(1, std::max<Whole>(divisor / share - 1, 1));
  }

  RandomSource& random_;
  DrawAttempt& draw_;
  WholeRange large_;
  WholeRange small_;
  Whole largest_product_;
};

DrawnProperty Draw(RandomSource& random, const PropertyBounds& bounds, PropertyNumbers (Properties::*property)()) {
  return FirstSoundAttempt(random,
                           [&](DrawAttempt& attempt) { return (Properties(random, attempt, bounds).*property)(); });
}

// The first draw of `property`, or where the bounds allow none, as a teacher may set them, of `fallback`.
DrawnProperty Draw(RandomSource& random, const PropertyBounds& bounds, PropertyNumbers (Properties::*property)(),
                   PropertyNumbers (Properties::*fallback)()) {
  const DrawnProperty drawn = Draw(random, bounds, property);
  return drawn ? drawn : Draw(random, bounds, fallback);
}

}  // namespace

DrawnProperty MakeTwoAddends(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::TwoAddends);
}

DrawnProperty MakeDifferenceOfMultiples(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::DifferenceOfMultiples, &Properties::AnyDifferenceOfMultiples);
}

DrawnProperty MakeSumOfMultiples(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::SumOfMultiples, &Properties::AnySumOfMultiples);
}

DrawnProperty MakeTimesPowerOfTenPlusOne(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::TimesPowerOfTenPlusOne);
}

DrawnProperty MakeTimesPowerOfTenMinusOne(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::TimesPowerOfTenMinusOne);
}

DrawnProperty MakeTimesDifference(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::TimesDifference, &Properties::AnyTimesDifference);
}

DrawnProperty MakeTwoFactors(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::TwoFactors);
}

DrawnProperty MakeTimesSum(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::TimesSum);
}

DrawnProperty MakeQuotientByProduct(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::MultipleOfTwoFactors, &Properties::AnyMultipleOfTwoFactors);
}

DrawnProperty MakeQuotientByTwoDivisors(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::MultipleOfTwoFactors, &Properties::AnyMultipleOfTwoFactors);
}

DrawnProperty MakeThreeFactors(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::ThreeFactors);
}

DrawnProperty MakeQuotientByRoundProduct(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::MultipleOfRoundProduct);
}

DrawnProperty MakeSplitDivisor(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::SplitDivisor);
}

DrawnProperty MakeNearAddend(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::NearAddend);
}

DrawnProperty MakeRoundSum(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::RoundSum);
}

DrawnProperty MakeTwoMultiples(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::TwoMultiples);
}

DrawnProperty MakeOneMultiple(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::OneMultiple);
}

DrawnProperty MakeRoundProduct(RandomSource& random, const PropertyBounds& bounds) {
  return Draw(random, bounds, &Properties::RoundProduct);
}

}  // namespace quorvia
