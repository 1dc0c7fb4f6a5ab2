/*
 * Draws whole-number multiplications, many with their carries set column by column, and registers
 * them under their problem codes. A list of rules, units first, says what each column must do;
 * DrawMultiplicand turns it into digits for a multiplier chosen beforehand, so each digit's range
 * can take in the carry from those already placed. TimesDigitUpTo wraps this into a maker, and
 * WithLongerMultiplier reuses such makers for the first partial product of a long multiplication.
 */
#include "generators/calculation/multiplication.h"

#include <algorithm>

#include "generators/limits.h"
#include "generators/selectors/selector.h"

namespace quorvia {
namespace {

// What a column of the multiplicand does when a one-digit multiplier reaches it.
enum DigitRule {
  kFree,
  kCarry,
  kNoCarry,
  kCarryAlone,  // carries even when nothing comes in
  kSmall,       // too small to carry in any column
  // These leave room for a leading 1 above them that does not carry.
  kFreeWithRoom,
  kCarryWithRoom,
};

// From the units to the leading digit.
using DigitRules = std::vector<DigitRule>;

// The digits that keep `rule` at the place value `place`, above the digits `tail`.
WholeRange DigitsKeeping(DigitRule rule, Whole multiplier, Whole place, Whole tail, bool leading) {
  // The least digit d for which (d * place + tail) * multiplier reaches `product`. The tail brings
  // in the carry: under the multiplier 6 a tens digit 1 above the units 7 already carries, since
  // 17 * 6 = 102, though 1 * 6 alone does not.
  const auto least_reaching = [&](Whole product) {
    return DivideRoundingUp(product - tail * multiplier, place * multiplier);
  };
  const Whole lowest = leading ? 1 : 0;
  const Whole least_carrying = least_reaching(10 * place);
  // Takes the digit and a 1 above it as one number, hence the 10 taken off again. For the
  // multiplier 6 at the units, 17 is the first to reach 100, so 16 is the last that fits and the
  // digit may go up to 6.
  const Whole greatest_with_room = std::min<Whole>(9, least_reaching(100 * place) - 1 - 10);
  switch (rule) {
    case kFree:
      return {lowest, 9};
    case kCarry:
      return {least_carrying, 9};
    case kNoCarry:
      return {lowest, least_carrying - 1};
    case kCarryAlone:
      return {DivideRoundingUp(10, multiplier), 9};
    case kSmall:
      return {lowest, MaxDigitForMultiplier(multiplier)};
    case kFreeWithRoom:
      return {0, greatest_with_room};
    case kCarryWithRoom:
      return {least_carrying, greatest_with_room};
  }
  Q_UNREACHABLE();
}

Whole DrawMultiplicand(RandomSource& random, const DigitRules& rules, Whole multiplier) {
  Whole multiplicand = 0;
  Whole place = 1;
  for (const DigitRule& rule : rules) {
    // The rules run from the units, so `multiplicand` holds the whole tail when the next digit is
    // chosen. The leading digit is told by its address, which is why the loop takes the rules by
    // reference: a copy would never match. With {kCarryWithRoom, kNoCarry} and the multiplier 6, a
    // units digit 4 leaves only 1 for the tens, giving 14 * 6 = 84.
    multiplicand += place * DigitsKeeping(rule, multiplier, place, multiplicand, &rule == &rules.back()).Draw(random);
    place *= 10;
  }
  return multiplicand;
}

// Rules that leave room stop at the multiplier 8: no digit that carries under a leading 1 fits a 9.
CalculationMaker TimesDigitUpTo(Whole greatest_multiplier, DigitRules rules) {
  return [=](RandomSource& random) {
    const Whole multiplier = random.RandomBetween(2, greatest_multiplier);
    return Product(DrawMultiplicand(random, rules, multiplier), multiplier);
  };
}

CalculationMaker TimesDigitWithoutCarry(int digits) { return TimesDigitUpTo(5, DigitRules(digits, kSmall)); }

// Without room, the units 9 under the multiplier 6 would pass on 5, and 1 * 6 + 5 already carries,
// so kNoCarry would find no leading digit.
CalculationVariants Mul3117Variants() {
  return {TimesDigitUpTo(8, {kCarryWithRoom, kNoCarry}), TimesDigitUpTo(9, {kCarry, kCarry}),
          TimesDigitUpTo(9, {kCarry, kFree})};
}

// Room is asked for only right below a leading digit that must not carry. If that column passes
// nothing on, a leading 1 fits multipliers up to 9. The order matters, since
// AddMultiplicationCodes gives each variant a letter by its index.
CalculationVariants Mul3118Variants() {
  return {TimesDigitUpTo(9, {kCarry, kNoCarry, kNoCarry}), TimesDigitUpTo(8, {kCarry, kCarryWithRoom, kNoCarry}),
          TimesDigitUpTo(8, {kCarry, kFreeWithRoom, kNoCarry})};
}

CalculationVariants Mul3210Variants() {
  return {TimesDigitUpTo(9, {kCarry, kNoCarry, kNoCarry, kNoCarry}),
          TimesDigitUpTo(8, {kNoCarry, kNoCarry, kCarryWithRoom, kNoCarry}),
          TimesDigitUpTo(9, {kCarry, kCarry, kNoCarry, kNoCarry}),
          TimesDigitUpTo(8, {kCarry, kCarry, kCarryWithRoom, kNoCarry}),
          TimesDigitUpTo(8, {kCarry, kFree, kFreeWithRoom, kNoCarry}),
          TimesDigitUpTo(9, {kFree, kFree, kCarryAlone, kCarry})};
}

CalculationVariants Mul3221Variants() {
  return {TimesDigitUpTo(9, {kCarry, kNoCarry, kNoCarry, kNoCarry, kNoCarry}),
          TimesDigitUpTo(9, {kCarry, kCarry, kNoCarry, kNoCarry, kNoCarry}),
          TimesDigitUpTo(9, {kCarry, kCarry, kCarry, kNoCarry, kNoCarry}),
          TimesDigitUpTo(8, {kCarry, kCarry, kCarry, kCarryWithRoom, kNoCarry}),
          TimesDigitUpTo(8, {kCarry, kFree, kFree, kFreeWithRoom, kNoCarry}),
          TimesDigitUpTo(9, {kCarry, kFree, kFree, kFree, kCarry})};
}

Calculation MakeMul4152(RandomSource& random) {
  return TimesDigitUpTo(9, {kCarry, kFree, kFree, kFree, kFree, kFree})(random);
}

Calculation ProductOfUpToNineDigits(RandomSource& random, Whole least_multiplicand, Whole multiplier) {
  const Whole limit = DrawLargeLimit(random);
  return Product(random.RandomBetween(least_multiplicand, limit / multiplier), multiplier);
}

Calculation MakeMul4150(RandomSource& random) {
  return ProductOfUpToNineDigits(random, 1000, random.RandomBetween(2, 9));
}

Calculation MakeMul4153(RandomSource& random) {
  return ProductOfUpToNineDigits(random, 11, Pow10(random.RandomBetween(1, 4)));
}

// No partial product carries; one variant for each length of the multiplicand, from the multiplier's up to six.
CalculationVariants LongProductsWithoutCarry(int multiplier_digits) {
  CalculationVariants variants;
  for (int digits = multiplier_digits; digits <= 6; ++digits) {
    variants.push_back([=](RandomSource& random) {
      Whole multiplier = 0;
      Whole greatest_digit = 0;
      for (int place = 0; place < multiplier_digits; ++place) {
        const Whole digit = random.RandomBetween(place == 0 ? 1 : 0, 5);
        multiplier = 10 * multiplier + digit;
        greatest_digit = std::max(greatest_digit, digit);
      }
      // The greatest digit of the multiplier limits the digits of the multiplicand: what does not
      // carry under it does not carry under the smaller ones. Adding the partial products may
      // still carry, as 66 + 660 does in 22 * 33.
      return Product(DrawMultiplicand(random, DigitRules(digits, kSmall), greatest_digit), multiplier);
    });
  }
  return variants;
}

// Puts further digits before the one-digit multiplier of each variant, whose carries stay in the first partial product.
CalculationVariants WithLongerMultiplier(int multiplier_digits, CalculationVariants variants) {
  for (CalculationMaker& variant : variants) {
    // `by_units` holds a copy of the old maker, which the assignment then replaces; a reference
    // would make the new one call itself. With 35 put before the multiplier, 14 * 6 becomes 14 *
    // 356, whose first partial product is still 84.
    variant = [multiplier_digits, by_units = variant](RandomSource& random) {
      const Calculation partial = by_units(random);
      const Whole tens = WholeRange::WithDigits(multiplier_digits - 1).Draw(random);
      return Product(partial.Operand1, 10 * tens + partial.Operand2);
    };
  }
  return variants;
}

CalculationMaker ProductsOf(WholeRange multiplicands, WholeRange multipliers, Whole multiplier_unit = 1) {
  return [=](RandomSource& random) {
    const Whole multiplier = multiplier_unit * multipliers.Draw(random);
    return Product(multiplicands.Draw(random), multiplier);
  };
}

CalculationMaker ProductsInEitherOrder(WholeRange factors, Whole fixed) {
  return OneOf({ProductsOf(factors, {fixed, fixed}), ProductsOf({fixed, fixed}, factors)});
}

// Neither factor is 1, which would leave the other as it is.
Calculation MakeMul4113(RandomSource& random) {
  const Whole digits = random.RandomBetween(1, 8);
  // The two lengths add up to at most 9, and a product is never longer than its factors' lengths
  // together, so it has at most nine digits.
  const Whole multiplier_digits = random.RandomBetween(1, 9 - digits);
  const auto without_one = [](WholeRange range) { return WholeRange{std::max<Whole>(range.Low, 2), range.High}; };
  return ProductsOf(without_one(WholeRange::WithDigits(digits)),
                    without_one(WholeRange::WithDigits(multiplier_digits)))(random);
}

// The short cut for 11 writes the sum of the two digits between them.
CalculationMaker TimesEleven(bool digit_sum_carries) {
  return [=](RandomSource& random) {
    const Whole tens = random.RandomBetween(1, 9);
    // The tens digit 4 takes units from 6 to 9 for a sum that carries, as in 47 * 11 = 517, and
    // from 0 to 5 otherwise, as in 45 * 11 = 495.
    const WholeRange units = digit_sum_carries ? WholeRange{10 - tens, 9} : WholeRange{0, 9 - tens};
    return Product(10 * tens + units.Draw(random), 11);
  };
}

}  // namespace

Calculation MakeTimesTableFact(RandomSource& random) { return ProductsOf({1, 9}, {2, 9})(random); }
Calculation MakeMul3115(RandomSource& random) { return TimesDigitWithoutCarry(2)(random); }
Calculation MakeMul3116(RandomSource& random) { return TimesDigitWithoutCarry(3)(random); }
Calculation MakeMul3117(RandomSource& random) { return OneOf(Mul3117Variants())(random); }

Calculation MakeCarryingProductBelow10000(RandomSource& random) {
  // Three digits times at most 8 stay below 8000. A fourth digit that does not carry keeps the
  // product below 10 000, and the room left in the hundreds makes sure that at least 1 fits there.
  DigitRules rules{kCarry, kFree, kFreeWithRoom};
  if (random.Heads()) rules.push_back(kNoCarry);
  return TimesDigitUpTo(8, rules)(random);
}

void DrawRelationNumbers(Problem& problem, RandomSource& random) {
  using enum RelationKind;
  constexpr Whole kKinds = static_cast<Whole>(GivenPart);
  constexpr Whole kLargestNumber = 999;
  // The drawn kind is written back, so that the problem's kind and its numbers agree. GivenPart
  // has to stay the last enumerator, as its value serves as the count.
  if (problem.ProblemKind < 1 || problem.ProblemKind > kKinds) problem.ProblemKind = random.RandomBetween(1, kKinds);
  const auto kind = static_cast<RelationKind>(problem.ProblemKind);
  const Whole ratio = problem.QuestionType > 0 ? problem.QuestionType : random.RandomBetween(2, 9);
  const bool goes_beyond_tables = kind == HowManyTimes || kind == GivenPart;
  // A smaller number of 1 would make the larger one the ratio itself, and the question would answer itself.
  const Whole smaller = random.RandomBetween(2, goes_beyond_tables ? kLargestNumber / ratio : 10);
  problem.NumberLimit = ratio;
  // The ratio 4 and the smaller number 6 give 24 and 6, swapped to 6 and 24 for TimesLarger. Where
  // kLargestNumber sets the bound, a ratio from QuestionType must not exceed 499, or no smaller
  // number from 2 is left.
  problem.Operand1 = smaller * ratio;
  problem.Operand2 = smaller;
  if (kind == TimesLarger) std::swap(problem.Operand1, problem.Operand2);
}

void AddMultiplicationCodes(CodeTable& table) {
  using enum Operation;
  const auto add = [&](const QString& code, CalculationMaker make, SourcePlace where = SourcePlace::current()) {
    AddCalculation(table, code, Multiply, make, where);
  };
  // Groups of one, or one group, show no multiplying.
  add("22120", ProductsOf({2, 5}, {2, 5}));
  add("3115", MakeMul3115);
  add("3116", MakeMul3116);
  add("3209", TimesDigitWithoutCarry(4));
  add("3220", TimesDigitWithoutCarry(5));
  add("4151", TimesDigitWithoutCarry(6));
  const CalculationVariants three_digits = Mul3118Variants();
  add("3118a", three_digits[0]);
  add("3118b", three_digits[1]);
  add("3118c", three_digits[2]);
  AddVariants(table, "3117", Multiply, Mul3117Variants());
  AddVariants(table, "3210", Multiply, Mul3210Variants());
  AddVariants(table, "3221", Multiply, Mul3221Variants());
  add("4150", MakeMul4150);
  add("4152", MakeMul4152);
  add("4153", MakeMul4153);

  CalculationVariants carrying{OneOf(three_digits), OneOf(Mul3210Variants()), OneOf(Mul3221Variants()), MakeMul4152};
  AddVariants(table, "4112", Multiply, WithLongerMultiplier(3, carrying));
  // The variants of 4112 are made before this line, so the two-digit multiplicands added here
  // reach 4110 but not 4112. WithLongerMultiplier takes its list by value and leaves `carrying` as
  // it was.
  carrying.insert(carrying.begin(), Mul3117Variants().front());
  AddVariants(table, "4110", Multiply, WithLongerMultiplier(2, carrying));
  AddVariants(table, "4109", Multiply, LongProductsWithoutCarry(2));
  AddVariants(table, "4111", Multiply, LongProductsWithoutCarry(3));
  add("4113", MakeMul4113);
  add("4125", ProductsOf({10, 999'999}, {10, 99}));
  add("4126", ProductsOf({10, 999'999}, {100, 999}));

  AddOperands(table, "P2241", Multiply, ProductsInEitherOrder({2, 100}, 1));
  AddOperands(table, "P2244", Multiply, ProductsInEitherOrder({1, 100}, 0));
  AddOperands(table, "P41115", Multiply, TimesEleven(false));
  AddOperands(table, "P41116", Multiply, TimesEleven(true));
  AddOperands(table, "P41117", Multiply, ProductsOf({10, 99}, {11, 11}));
  AddOperands(table, "P41118", Multiply, ProductsOf({11, 999}, {2, 9}, 10));
  AddWithSelectors(table, "P3181 P3182 P3184 P3185 P3186", {InTurn(kKind, {1, 2, 3, 4, 5}), Fixed(kQuestion, 0)},
                   DrawRelationNumbers);
}

}  // namespace quorvia
