#include "generators/time/time_calculations.h"

#include <vector>

#include "generators/whole_range.h"

namespace quorvia {
namespace {

struct UnitPair {
  Whole Unit;   // the big one
  Whole Limit;  // of its amounts
  Whole Ratio;  // small units in it
};

// Above the big amounts that a pupil calculates with, as the textbooks set them: minutes and hours in the tens,
// days, weeks and years up to some fifty, and a few centuries.
Whole DrawnLimit(Whole unit) {
  switch (unit) {
    case 1:
    case 2:
      return 100;
    case 7:
      return 10;
    default:
      return 50;
  }
}

UnitPair DrawUnitPair(RandomSource& random) {
  const Whole unit = random.RandomItem({1, 2, 3, 4, 6, 7});  // a month is no whole number of weeks
  return {unit, DrawnLimit(unit), TimeUnitRatio(unit - 1)};
}

Whole DrawFactor(RandomSource& random) { return random.RandomBetween(2, 9); }

// A small part whose product with `factor` stays below one big unit.
Whole DrawSmallShare(RandomSource& random, Whole ratio, Whole factor) {
  return random.RandomBetween(0, std::max<Whole>(ratio / factor - 1, 0));
}

TimeSum SumWithSmallParts(RandomSource& random, const UnitPair& units, Whole first_small, Whole second_small) {
  return {units.Unit,
          Operation::Add,
          {random.RandomBetween(1, units.Limit - 1), first_small},
          {random.RandomBetween(1, units.Limit - 1), second_small}};
}

// A remainder of big units, up to `most`, that some small part completes to a multiple of the divisor. With 8 or 9 as
// the divisor, six days cannot complete every number of weeks; 1 always can.
Whole DrawRemainder(RandomSource& random, Whole ratio, Whole divisor, Whole most) {
  std::vector<Whole> remainders;
  for (Whole remainder = 1; remainder < divisor && remainder <= most; ++remainder) {
    const Whole carried = remainder * ratio;
    if (DivideRoundingUp(carried, divisor) * divisor - carried < ratio) remainders.push_back(remainder);
  }
  return random.RandomItem(remainders);
}

}  // namespace

// The big part of an amount that is multiplied, so that the product stays about as large as the amounts drawn.
Whole DrawMultipliedBig(RandomSource& random, Whole limit, Whole factor) {
  return random.RandomBetween(1, std::max<Whole>(1, (limit - 1) / factor));
}

bool Regroups(const TimeSum& sum) {
  if (sum.Sign == Operation::Subtract) return sum.Second.Small > sum.First.Small;
  return sum.First.Small + sum.Second.Small >= TimeUnitRatio(sum.Unit - 1);
}

bool Regroups(const TimeScaling& product) {
  return product.Amount.Small * product.Factor >= TimeUnitRatio(product.Unit - 1);
}

TimeScaling MakeTimeProductWithoutCarry(RandomSource& random) {
  const auto [unit, limit, ratio] = DrawUnitPair(random);
  const Whole factor = DrawFactor(random);
  const Whole big = DrawMultipliedBig(random, limit, factor);
  return {unit, {big, DrawSmallShare(random, ratio, factor)}, factor};
}

TimeScaling MakeTimeProductWithCarry(RandomSource& random) {
  const auto [unit, limit, ratio] = DrawUnitPair(random);
  const Whole factor = DrawFactor(random);
  const Whole small = random.RandomBetween(DivideRoundingUp(ratio, factor), ratio - 1);
  return {unit, {DrawMultipliedBig(random, limit, factor), small}, factor};
}

TimeSum MakeTimeDifferenceWithoutBorrowing(RandomSource& random) {
  const auto [unit, limit, ratio] = DrawUnitPair(random);
  const TimeAmount first{random.RandomBetween(2, limit - 1), random.RandomBetween(2, ratio - 1)};
  const TimeAmount second{random.RandomBetween(1, first.Big), random.RandomBetween(0, first.Small - 1)};
  return {unit, Operation::Subtract, first, second};
}

TimeSum MakeTimeDifferenceWithBorrowing(RandomSource& random) {
  const auto [unit, limit, ratio] = DrawUnitPair(random);
  const TimeAmount first{random.RandomBetween(2, limit - 1), random.RandomBetween(0, ratio - 2)};
  const TimeAmount second{random.RandomBetween(1, first.Big - 1), random.RandomBetween(first.Small + 1, ratio - 1)};
  return {unit, Operation::Subtract, first, second};
}

TimeSum MakeTimeSumWithCarry(RandomSource& random) {
  const UnitPair units = DrawUnitPair(random);
  const Whole small = random.RandomBetween(1, units.Ratio - 1);
  return SumWithSmallParts(random, units, small, random.RandomBetween(units.Ratio - small, units.Ratio - 1));
}

TimeSum MakeTimeSumWithoutCarry(RandomSource& random) {
  const UnitPair units = DrawUnitPair(random);
  const Whole small = random.RandomBetween(0, units.Ratio - 1);
  return SumWithSmallParts(random, units, small, random.RandomBetween(0, units.Ratio - small - 1));
}

TimeScaling MakeTimeQuotientExactInEachUnit(RandomSource& random) {
  const auto [unit, limit, ratio] = DrawUnitPair(random);
  const Whole divisor = DrawFactor(random);
  const Whole big = random.RandomBetween(1, std::max<Whole>(1, (limit - 1) / divisor));
  const TimeAmount quotient{big, DrawSmallShare(random, ratio, divisor)};
  return {unit, {quotient.Big * divisor, quotient.Small * divisor}, divisor};
}

TimeScaling MakeTimeQuotientWithCarriedRemainder(RandomSource& random) {
  constexpr int kQuotientDigits = 5;  // of both parts together
  const auto [unit, limit, ratio] = DrawUnitPair(random);
  // The quotient holds a big unit at least, as a textbook sets it ("1 thế kỉ 3 năm", never "0 thế kỉ 84 năm"): the
  // big part of the dividend holds the divisor once beside its remainder, and stays under the limit.
  const Whole divisor = random.RandomBetween(2, std::min<Whole>(9, (limit - 1) / 2));
  const Whole remainder = DrawRemainder(random, ratio, divisor, limit - 2 * divisor);
  const Whole least_small = DivideRoundingUp(remainder * ratio, divisor);
  const Whole small = random.RandomBetween(least_small, std::max(least_small, ratio * (remainder + 1) / divisor - 1));
  const Whole big_limit =
      std::max<Whole>(1, std::min(Pow10(kQuotientDigits - DigitCount(small)), (limit - remainder) / divisor));
  const TimeAmount quotient{random.RandomBetween(1, big_limit - 1), small};
  return {unit, TimeAmount::FromSmallUnits(quotient.InSmallUnits(ratio) * divisor, ratio), divisor};
}

TimeConversion MakeWholeTimeConversion(RandomSource& random) {
  constexpr auto kKind = TimeConversionKind::Simple;
  const auto [unit, limit, ratio] = DrawUnitPair(random);
  if (random.Heads()) return {unit, kKind, TimeConversionDirection::ToSmallUnit, random.RandomBetween(1, limit - 1)};
  return {unit, kKind, TimeConversionDirection::ToBigUnit, random.RandomBetween(1, limit - 1) * ratio};
}

TimeConversion MakeCompoundTimeConversion(RandomSource& random) {
  constexpr auto kKind = TimeConversionKind::Compound;
  const auto [unit, limit, ratio] = DrawUnitPair(random);
  const Whole small = random.RandomBetween(1, ratio - 1);
  if (random.Heads()) {
    return {unit, kKind, TimeConversionDirection::ToSmallUnit, random.RandomBetween(1, limit - 1), small};
  }
  return {unit, kKind, TimeConversionDirection::ToBigUnit, random.RandomBetween(1, limit - 1) * ratio + small};
}

}  // namespace quorvia
