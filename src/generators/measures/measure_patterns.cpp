/*
 * Builds the random rules from which calculations with measures are put together. A CountsRule
 * draws the counts of one unit in both quantities; Adding and Subtracting join one such rule for
 * the larger unit with an optional one for the smaller. Multiplying and Dividing draw a multiplier
 * and one quantity instead, and use the ratio passed at each draw. Sums and differences ignore
 * that ratio, so a carrying or borrowing rule must be built with the ratio of the units it will
 * serve.
 */
#include "generators/measures/measure_patterns.h"

#include "generators/calculation/add_sub_grades_1_2.h"
#include "generators/calculation/columns.h"

namespace quorvia {
namespace {

UnitCounts CountsOf(const Calculation& calculation) { return {calculation.Operand1, calculation.Operand2}; }

MeasurePattern Combining(Operation sign, CountsRule big_rule, CountsRule small_rule) {
  return [=](RandomSource& random, Whole) {
    // A rule yields one unit across both quantities, while operands group by quantity: big {5, 2}
    // and small {3, 8} become 5|3 and 2|8.
    const UnitCounts big = big_rule(random);
    const UnitCounts small = small_rule ? small_rule(random) : UnitCounts{};
    return MeasureOperands{sign, {big.First, small.First}, {big.Second, small.Second}};
  };
}

Whole DrawSmallFactor(RandomSource& random, SmallProduct product, Whole multiplier, Whole ratio) {
  // With ratio 10 and multiplier 3 this is 3: StaysSmall draws 1 to 3, Carries 4 to 9, and
  // MostlyCarries 3 to 9, where 3 * 3 = 9 just fails to carry. Carries needs a multiplier of at
  // least 2, or its range is empty.
  const Whole most_without_carry = (ratio - 1) / multiplier;
  switch (product) {
    case SmallProduct::None:
      break;
    case SmallProduct::StaysSmall:
      return random.RandomBetween(1, most_without_carry);
    case SmallProduct::Carries:
      return random.RandomBetween(most_without_carry + 1, ratio - 1);
    case SmallProduct::MostlyCarries:
      return random.RandomBetween(ratio / multiplier, ratio - 1);
  }
  return 0;
}

}  // namespace

CountsRule EachIn(WholeRange range) {
  return [=](RandomSource& random) { return UnitCounts{range.Draw(random), range.Draw(random)}; };
}

CountsRule SumUpTo(Whole limit, Whole least_term) { return SumUpTo(limit, WholeRange{least_term, limit - least_term}); }

CountsRule SumUpTo(Whole limit, WholeRange first) {
  return [=](RandomSource& random) {
    const Whole count = first.Draw(random);
    // The first range must end at or below limit - first.Low, or nothing is left for the second
    // term.
    return UnitCounts{count, random.RandomBetween(first.Low, limit - count)};
  };
}

CountsRule TakenFrom(WholeRange first, Whole least_second) {
  return [=](RandomSource& random) {
    const Whole count = first.Draw(random);
    return UnitCounts{count, random.RandomBetween(least_second, count - 1)};
  };
}

CountsRule TakenWithReserveFrom(WholeRange first) {
  return [=](RandomSource& random) {
    const Whole count = first.Draw(random);
    // The first count must be at least 3.
    return UnitCounts{count, random.RandomBetween(1, count - 2)};
  };
}

CountsRule CarryingCounts(Whole ratio, Whole least_first) {
  return [=](RandomSource& random) {
    const Whole count = random.RandomBetween(least_first, ratio - 1);
    // The sum is at least ratio and at most 2 * ratio - 2, so exactly one larger unit is carried.
    // With ratio 10, a 4 is joined by 6 to 9.
    return UnitCounts{count, random.RandomBetween(ratio - count, ratio - 1)};
  };
}

CountsRule BorrowingCounts(Whole ratio) {
  return [=](RandomSource& random) {
    const Whole count = random.RandomBetween(1, ratio - 2);
    return UnitCounts{count, random.RandomBetween(count + 1, ratio - 1)};
  };
}

UnitCounts TwoDigitsWithoutCarry(RandomSource& random) {
  const Whole first = random.RandomBetween(1, 98);
  const Whole tens = first / 10;
  const Whole units = first % 10;
  // With nine tens only units can be added: 95 takes 1 to 4. Leaving out 99 keeps this range from
  // being empty.
  if (tens == 9) return {first, random.RandomBetween(1, 9 - units)};
  const Whole second_tens = random.RandomBetween(1, 9 - tens);
  return {first, 10 * second_tens + random.RandomBetween(0, 9 - units)};
}

UnitCounts TwoDigitsWithoutBorrow(RandomSource& random) {
  const Whole tens = random.RandomBetween(1, 9);
  // A first number of 10 is kept out, because no smaller two-digit number could be taken from it.
  const Whole units = random.RandomBetween(tens == 1 ? 2 : 0, 9);
  // Fewer tens taken where there are no units.
  const Whole second_tens = random.RandomBetween(1, units > 0 ? tens : tens - 1);
  return {10 * tens + units, 10 * second_tens + (units > 0 ? random.RandomBetween(0, units - 1) : 0)};
}

UnitCounts ThreeDigitsWithoutCarry(RandomSource& random) {
  using namespace column_rules;
  return CountsOf(SumsLike({{{1, 8}, NoCarry}, kNoCarry, kNoCarry})(random));
}

UnitCounts ThreeDigitsWithoutBorrow(RandomSource& random) { return CountsOf(MakeSub2211a(random)); }

MeasurePattern Adding(CountsRule big, CountsRule small) {
  return Combining(Operation::Add, std::move(big), std::move(small));
}

MeasurePattern Subtracting(CountsRule big, CountsRule small) {
  return Combining(Operation::Subtract, std::move(big), std::move(small));
}

MeasurePattern Multiplying(const MeasureFactors& factors) {
  return [=](RandomSource& random, Whole ratio) {
    const Whole multiplier = factors.Multiplier.Draw(random);
    const bool limits_product = factors.Limits == MeasureFactors::Bound::OnProduct;
    // OnProduct bounds the larger unit's product before any carry: with limit 100 and multiplier 4
    // the count is at most 25, yet 25|70 at ratio 100 gives 102|80.
    const Whole big = random.RandomBetween(1, limits_product ? factors.BigLimit / multiplier : factors.BigLimit);
    const Whole small = DrawSmallFactor(random, factors.Small, multiplier, ratio);
    return MeasureOperands{Operation::Multiply, {big, small}, {}, multiplier};
  };
}

MeasurePattern Dividing(const MeasureFactors& factors) {
  return [multiplying = Multiplying(factors)](RandomSource& random, Whole ratio) {
    const MeasureOperands inverse = multiplying(random, ratio);
    // At ratio 10, 2|7 times 4 is 108, so the dividend is 10|8 and the quotient is 2|7 again. The
    // small-product setting thus describes the quotient.
    const Whole dividend = inverse.First.InSmallUnits(ratio) * inverse.Multiplier;
    return MeasureOperands{Operation::Divide, TwoUnitNumber::FromSmallUnits(dividend, ratio), {}, inverse.Multiplier};
  };
}

}  // namespace quorvia
