/*
 * Draws whole-number divisions and registers them under their problem codes, beside entries that
 * only pick a times table. Where the remainder matters, the divisor and the remainder are settled
 * before the dividend is put together from them, so nothing has to be drawn again. The helpers
 * return makers that hold copies of their ranges and draw afresh at each call; AddDivisionCodes
 * enters them into the table.
 */
#include "generators/calculation/division.h"

namespace quorvia {
namespace {

// Leaves out 1, which has no remainder to offer: DrawRemainder would have to draw from 1 to 0.
constexpr WholeRange kOneDigit{2, 9};
constexpr Whole kLargestDividend = 999'999'999;

enum class Rest { None, Some };

Whole DrawRemainder(RandomSource& random, Rest rest, Whole divisor) {
  return rest == Rest::Some ? random.RandomBetween(1, divisor - 1) : 0;
}

// The multiplier is drawn last, because its range depends on both the divisor and the remainder.
// With 7, 3 and the multiplier 5 the dividend is 38, and as the remainder is below the divisor,
// the quotient is the multiplier itself.
CalculationMaker Divisions(Rest rest, WholeRange dividends, WholeRange divisors) {
  return [=](RandomSource& random) {
    const Whole divisor = divisors.Draw(random);
    const Whole remainder = DrawRemainder(random, rest, divisor);
    return Quotient(divisor * MultipliersWithin(dividends, divisor, remainder).Draw(random) + remainder, divisor);
  };
}

// The dividend is bounded only from above.
CalculationMaker DivisionsWithQuotientFrom(Whole least_quotient, Rest rest, Whole largest_dividend,
                                           WholeRange divisors) {
  return [=](RandomSource& random) {
    const Whole divisor = divisors.Draw(random);
    // The range {divisor, divisor} makes Divisions draw the very divisor the lower bound was
    // worked out from. For the least quotient 10 000 and the divisor 7 the dividends run from 70
    // 000 to 99 999. The least quotient times the greatest divisor must not exceed
    // largest_dividend.
    return Divisions(rest, {least_quotient * divisor, largest_dividend}, {divisor, divisor})(random);
  };
}

// With or without a remainder, as it comes.
CalculationMaker AnyDivisions(WholeRange dividends, WholeRange divisors) {
  return [=](RandomSource& random) {
    const Whole dividend = dividends.Draw(random);
    return Quotient(dividend, divisors.Draw(random));
  };
}

// Here the quotient is bounded and the dividend follows from it, the reverse of Divisions:
// quotients and divisors up to 9 give dividends up to 81.
CalculationMaker DivisionFacts(WholeRange quotients, WholeRange divisors) {
  return [=](RandomSource& random) {
    const Whole divisor = divisors.Draw(random);
    return Quotient(divisor * quotients.Draw(random), divisor);
  };
}

// The quotient is drawn first, so the divisor is mostly long.
CalculationMaker DivisionsByLargeNumbers(Rest rest) {
  return [=](RandomSource& random) {
    const Whole quotient = random.RandomBetween(2, 9999);
    // The upper bound shrinks as the quotient grows, yet never falls below 2: even the quotient
    // 9999 leaves divisors up to 100 010.
    const Whole divisor = random.RandomBetween(2, kLargestDividend / quotient);
    return Quotient(divisor * quotient + DrawRemainder(random, rest, divisor), divisor);
  };
}

// A plain function rather than a stored maker, since AnyDivisions copies its range: built once in
// AddDivisionCodes, it would keep a single limit for all its problems.
Calculation MakeDiv4155(RandomSource& random) { return AnyDivisions({10, DrawLargeLimit(random)}, kOneDigit)(random); }

// Both numbers are given without their last QuestionType zeros.
void MakeDiv4156(Problem& problem, RandomSource& random) {
  problem.QuestionType = random.RandomBetween(1, 4);
  problem.Operand2 = kOneDigit.Draw(random);
  problem.ResultValue = random.RandomBetween(2, 10'000);
  // Striking the same number of zeros from both numbers leaves the quotient as it is. With
  // QuestionType 3, the divisor 7 and the quotient 52 the slots hold 364 and 7, which stand for
  // 364 000 : 7000.
  problem.Operand1 = problem.Operand2 * problem.ResultValue;
  problem.SetOperation(Operation::Divide);
  problem.ProblemOption = kZerosStruckOut;
}

// The quotient is a round number of tens.
Calculation MakeDivP41119(RandomSource& random) {
  const Calculation tens = DivisionsWithQuotientFrom(2, Rest::None, 999, {2, 99})(random);
  // Ten times the dividend gives ten times the quotient, still without a remainder: 84 : 12 = 7
  // becomes 840 : 12 = 70.
  return Quotient(10 * tens.Operand1, tens.Operand2);
}

// One variant for each of the three shortest dividends that are longer than the divisor. The short written form goes
// on from six digits up to nine in one last variant.
void AddLongDivisions(CodeTable& table, const QString& full_form, const QString& short_form, Rest rest,
                      int divisor_digits, SourcePlace where = SourcePlace::current()) {
  const WholeRange divisors = WholeRange::WithDigits(divisor_digits);
  CalculationVariants full_variants;
  CalculationVariants short_variants;
  for (int digits = divisor_digits + 1; digits <= divisor_digits + 3; ++digits) {
    full_variants.push_back(Divisions(rest, WholeRange::WithDigits(digits), divisors));
    // Six digits are left to the last short variant, which covers them. So a two-digit divisor
    // gets the short lengths 3, 4, 5 and then 6 to 9, and a three-digit one gets 4, 5 and then 6
    // to 9.
    if (digits < 6) short_variants.push_back(full_variants.back());
  }
  short_variants.push_back(Divisions(rest, {100'000, kLargestDividend}, divisors));
  AddVariants(table, full_form, Operation::Divide, full_variants, where);
  AddVariants(table, short_form, Operation::Divide, short_variants, where);
}

}  // namespace

Calculation MakeDivisionTableFact(RandomSource& random) { return DivisionFacts({1, 9}, kOneDigit)(random); }
Calculation MakeExactDivisionOfTwoDigits(RandomSource& random) {
  return Divisions(Rest::None, {10, 99}, kOneDigit)(random);
}
Calculation MakeExactDivisionOfUpToFourDigits(RandomSource& random) {
  return Divisions(Rest::None, {10, 9999}, kOneDigit)(random);
}

void AddDivisionCodes(CodeTable& table) {
  using enum Operation;
  const auto add = [&](const QString& codes, CalculationMaker make, SourcePlace where = SourcePlace::current()) {
    AddCalculation(table, codes, Divide, make, where);
  };
  // Shared into one group, or into groups of one, shows no dividing.
  add("2213", DivisionFacts({2, 5}, {2, 5}));
  add("3119 3121", MakeExactDivisionOfTwoDigits);
  add("3120", Divisions(Rest::None, {100, 999}, kOneDigit));
  add("3211 3213", Divisions(Rest::None, {1000, 9999}, kOneDigit));
  add("3226", MakeExactDivisionOfUpToFourDigits);
  add("3222", DivisionsWithQuotientFrom(10'000, Rest::None, 99'999, kOneDigit));
  add("3122", Divisions(Rest::Some, {10, 99}, kOneDigit));
  add("3123", Divisions(Rest::Some, {100, 999}, kOneDigit));
  add("3124", Divisions(Rest::Some, {10, 999}, kOneDigit));
  add("3212 3214", Divisions(Rest::Some, {1000, 9999}, kOneDigit));
  add("3223", Divisions(Rest::Some, {10'000, 99'999}, kOneDigit));
  add("3227", Divisions(Rest::Some, {10, 9999}, kOneDigit));
  add("3125", AnyDivisions({10, 999}, kOneDigit));
  add("3225", AnyDivisions({1000, 9999}, kOneDigit));
  add("4155", MakeDiv4155);
  table.Add("4156", MakeDiv4156);

  AddLongDivisions(table, "4114", "4116", Rest::None, 2);
  AddLongDivisions(table, "4115", "4117", Rest::Some, 2);
  AddLongDivisions(table, "4118", "4120", Rest::None, 3);
  AddLongDivisions(table, "4119", "4121", Rest::Some, 3);
  const CalculationVariants by_large_numbers{DivisionsByLargeNumbers(Rest::None), DivisionsByLargeNumbers(Rest::Some)};
  AddVariants(table, "4122", Divide, by_large_numbers);
  add("4122c", OneOf(by_large_numbers));
  add("4130", DivisionsWithQuotientFrom(2, Rest::None, kLargestDividend, {10, 999}));
  add("4131", DivisionsWithQuotientFrom(2, Rest::Some, kLargestDividend, {10, 999}));

  AddOperands(table, "P2242", Divide, AnyDivisions({2, 100}, {1, 1}));
  AddOperands(table, "P2245", Divide, AnyDivisions({0, 0}, {1, 100}));
  AddOperands(table, "P41119", Divide, MakeDivP41119);
}

void AddTimesTableCodes(CodeTable& table) {
  // QuestionType is the number of the table, or one of the mixtures.
  const std::pair<const char*, Whole> rows[] = {{"22012 22032", 2},
                                                {"22013 22033", 3},
                                                {"22014 22034", 4},
                                                {"22015 22035", 5},
                                                {"31096 31126", 6},
                                                {"31097 31127", 7},
                                                {"31098 31128", 8},
                                                {"31099 31129", 9},
                                                {"31090 31120", 10},
                                                {"2202 2204", kTables1To5},
                                                {"3110 3113", kTables6To10},
                                                {"3111 3114", kTables1To10},
                                                // The grade reviews name the tables of grade 3 so.
                                                {"3109_6 3112_6", 6},
                                                {"3109_7 3112_7", 7},
                                                {"3109_8 3112_8", 8},
                                                {"3109_9 3112_9", 9},
                                                {"3109_0 3112_0", 10}};
  for (const auto& [codes, number] : rows) {
    // The number is copied into the entry, because `rows` is gone once this function returns. As
    // kTables1To10 has the value 1, a table of 1 could not have a row of its own.
    table.Add(codes, [number = number](Problem& problem, RandomSource&) { problem.QuestionType = number; });
  }
}

}  // namespace quorvia
