/*
 * Generates sums and differences of larger whole numbers, mainly from lists of variants that
 * differ in the second number's length or in which columns carry or borrow. Columns are listed
 * from the highest place down to the units. The same lists feed the code table, where AddVariants
 * letters them by position, and the single-problem functions, which mix a list or take its first
 * entry. The largest numbers are drawn by range instead of by digit.
 */
#include "generators/calculation/add_sub_grades_3_5.h"

#include "generators/calculation/columns.h"

namespace quorvia {
namespace {

using namespace column_rules;

// The least term of the sums under 4106 and the least subtrahend under 4107.
constexpr Whole kLeastLargeNumber = 100'000;

CalculationVariants Add3103Variants() {
  // The upper tens leave room for the carry from the units: over a blank, 8 + 1 is still 9, and
  // with a second tens digit of 1, 7 + 1 + 1 is 9.
  return {SumsLike({{{1, 8}, NoCarry}, {{0, 8}, StopsCarry}, kCarry}),
          SumsLike({kUpperOnly, {{0, 7}, StopsCarry}, kCarry}), SumsLike({kUpperOnly, {{0, 8}, Blank}, kCarry})};
}

CalculationVariants Add3104Variants() {
  // In the second variant the upper tens stop at 8, so the carry passes only if the lower tens are
  // at least 1. A 9 would pass it on over a 0.
  return {SumsLike({kLeadOfSum, {{0, 9}, PassesCarry}, kCarry}),
          SumsLike({{{1, 8}, Blank}, {{0, 8}, PassesCarry}, kCarry})};
}

CalculationVariants Sub3105Variants() {
  // The upper tens start at 1 because a 0 that lends to the units has to borrow itself.
  return {DifferencesLike({kLeadWithoutBorrow, {{1, 9}, StopsBorrow}, kBorrow}),
          DifferencesLike({kUpperOnly, kLeadOfDifference, kBorrow}),
          DifferencesLike({kUpperOnly, kUpperOnly, kBorrow})};
}

CalculationVariants Sub3106Variants() {
  return {DifferencesLike({kLeadOfDifference, {{0, 8}, PassesBorrow}, kBorrow}),
          DifferencesLike({kUpperOnly, {{0, 8}, PassesBorrow}, kBorrow})};
}

// Four digits minus four, three or two, with no borrow.
CalculationVariants Sub3205Variants(DigitColumn lead_of_equal_lengths = kLeadWithoutBorrow) {
  // Only this variant uses the parameter. In the others the leading digit has nothing below it, so
  // the difference keeps its four digits anyway.
  return {DifferencesLike({lead_of_equal_lengths, kNoBorrow, kNoBorrow, kNoBorrow}),
          DifferencesLike({kUpperOnly, kLeadWithoutBorrow, kNoBorrow, kNoBorrow}),
          DifferencesLike({kUpperOnly, {{0, 9}, Blank}, kLeadWithoutBorrow, kNoBorrow})};
}

// The first term keeps its four digits.
CalculationVariants Add3204Variants() { return UndoingEach(Sub3205Variants(kLeadOfDifference)); }

CalculationVariants Add3206Variants() {
  // The first variant mixes in sums where the hundreds alone carry; the second makes both tens and
  // hundreds carry.
  return {OneOf({SumsLike({kLeadOfSum, kCarry, kFree, kFree}), SumsLike({kLeadOfSum, kCarry, kNoCarry, kNoCarry})}),
          SumsLike({kLeadOfSum, kCarry, kCarry, kFree})};
}

CalculationVariants Sub3207Variants() {
  // Here, too, a mixture adds the single case, a borrow in the units alone, while the second
  // variant passes the borrow on through the tens.
  return {OneOf({DifferencesLike({kLeadOfDifference, kFree, kFree, kBorrow}),
                 DifferencesLike({kLeadWithoutBorrow, kNoBorrow, {{1, 9}, StopsBorrow}, kBorrow})}),
          DifferencesLike({kLeadOfDifference, kFree, {{0, 9}, PassesBorrow}, kBorrow})};
}

// Both terms are at least `least_term`, so `sum` must be at least twice that: 250,000 with 100,000
// puts the first term at 100,000 to 150,000.
Calculation SplitSum(RandomSource& random, Whole sum, Whole least_term) {
  const Whole first = random.RandomBetween(least_term, sum - least_term);
  return Sum(first, sum - first);
}

Calculation MakeAdd3217c(RandomSource& random) { return SplitSum(random, random.RandomBetween(2, 99'999), 1); }

Calculation MakeSub3218c(RandomSource& random) {
  const Whole minuend = WholeRange::WithDigits(5).Draw(random);
  // The subtrahend may equal the minuend, which gives 0.
  return Difference(minuend, random.RandomBetween(1, minuend));
}

Calculation MakeAdd4106(RandomSource& random) {
  const Whole limit = DrawLargeLimit(random);
  // The limit must reach 200,000 for two terms of the least size to fit.
  return SplitSum(random, random.RandomBetween(2 * kLeastLargeNumber, limit), kLeastLargeNumber);
}

Calculation MakeSub4107(RandomSource& random) {
  const Whole limit = DrawLargeLimit(random);
  // Holding back the least subtrahend here keeps the minuend's range open. With a limit of
  // 1,000,000, a difference of 900,000 leaves just 1,000,000 - 100,000.
  const Whole difference = random.RandomBetween(0, limit - kLeastLargeNumber);
  const Whole minuend = random.RandomBetween(difference + kLeastLargeNumber, limit);
  return Difference(minuend, minuend - difference);
}

}  // namespace

Calculation MakeAdd3103(RandomSource& random) { return OneOf(Add3103Variants())(random); }
Calculation MakeAdd3104(RandomSource& random) { return OneOf(Add3104Variants())(random); }
// Relies on the variant with two three-digit numbers standing first in its list, as MakeSub3106a
// does.
Calculation MakeAdd3104a(RandomSource& random) { return Add3104Variants().front()(random); }
Calculation MakeSub3105(RandomSource& random) { return OneOf(Sub3105Variants())(random); }
Calculation MakeSub3106(RandomSource& random) { return OneOf(Sub3106Variants())(random); }
Calculation MakeSub3106a(RandomSource& random) { return Sub3106Variants().front()(random); }
Calculation MakeAdd3206(RandomSource& random) { return OneOf(Add3206Variants())(random); }
Calculation MakeSub3207(RandomSource& random) { return OneOf(Sub3207Variants())(random); }

void AddGrades3To5AddSubCodes(CodeTable& table) {
  using enum Operation;
  AddVariants(table, "3103", Add, Add3103Variants());
  AddVariants(table, "3104", Add, Add3104Variants());
  AddVariants(table, "3204", Add, Add3204Variants());
  AddVariants(table, "3206", Add, Add3206Variants());
  // The first two variants fix which columns carry; the last takes any split of a sum up to
  // 99,999, with or without a carry.
  AddVariants(table, "3217", Add,
              {Undoing(DifferencesLike({kLeadOfDifference, kNoBorrow, kNoBorrow, kNoBorrow, kNoBorrow})),
               SumsLike({kLeadOfSum, kFree, kFree, kFree, kCarry}), MakeAdd3217c});
  AddCalculation(table, "4106", Add, MakeAdd4106);

  AddVariants(table, "3105", Subtract, Sub3105Variants());
  AddVariants(table, "3106", Subtract, Sub3106Variants());
  AddVariants(table, "3205", Subtract, Sub3205Variants());
  AddVariants(table, "3207", Subtract, Sub3207Variants());
  AddVariants(table, "3218", Subtract,
              {DifferencesLike({kLeadWithoutBorrow, kNoBorrow, kNoBorrow, kNoBorrow, kNoBorrow}),
               DifferencesLike({kLeadOfDifference, kFree, kFree, kFree, kBorrow}), MakeSub3218c});
  AddCalculation(table, "4107", Subtract, MakeSub4107);
}

}  // namespace quorvia
