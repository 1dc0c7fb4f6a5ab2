/*
 * Registers, for each exercise code, a handler that draws two numbers to compare. Most
 * whole-number codes come from table rows, and a handler keeps its own copy of its row. Larger
 * numbers and decimals also go into the real slots, and decimals keep their number of places in
 * separate fields.
 */
#include "generators/numbers/comparison_pairs.h"

#include "generators/numbers/stepped_range.h"

namespace quorvia {
namespace {

struct PairRow {
  const char* Codes;
  SteppedRange First;
  // A row that leaves this out draws both numbers from one range. N4110 sets it, to put six digits
  // against five or six.
  SteppedRange Second = First;
};

// The windows of grade 1 read the whole-number slots only.
constexpr PairRow kSmallPairs[] = {
    {"N117", {1, 3}},    {"N1110", {1, 4}},   {"N1113", {1, 5}},   {"N1116", {1, 6}},    {"N1119", {1, 7}},
    {"N1122", {1, 8}},   {"N1125", {1, 9}},   {"1102", {0, 10}},   {"N126", {0, 11}},    {"N1211", {0, 12}},
    {"N1216", {0, 13}},  {"N1221", {0, 14}},  {"N1226", {0, 15}},  {"N1231", {0, 16}},   {"N1236", {0, 17}},
    {"N1241", {0, 18}},  {"N1246", {0, 19}},  {"1202", {11, 20}},  {"1214", kTwoDigits}, {"N1257", kRoundTens},
    {"N1262", {10, 49}}, {"N1267", {50, 69}}, {"N1272", {70, 99}},
};

constexpr PairRow kLargePairs[] = {
    {"2207 N2211", {100, 900, 100}},
    {"2208", {100, 990, 10}},
    {"2209 3102", kThreeDigits},
    {"3203", kFourDigits},
    {"N3220", kFourDigitHundreds},
    {"N3225", kRoundThousands},
    {"N3230", kFourDigitTens},
    {"N3236", kFiveDigits},
    {"N4110", {100'001, 999'999}, {10'000, 999'999}},
    {"N4124", {1'000'001, 9'999'999}},
    {"N4125", {10'000'001, 99'999'999}},
    {"N4126", {100'000'001, 999'999'999}},
};

// Mantissas are the digits without the decimal point. The lowest one has MostPlaces digits, so
// even 11 with 2 places fills them, as 0.11.
struct DecimalSize {
  Whole MostPlaces;
  WholeRange Mantissas;
};
constexpr DecimalSize kShortDecimals{2, {11, 99'999}};
constexpr DecimalSize kMediumDecimals{3, {111, 99'999}};
constexpr DecimalSize kLongDecimals{5, {11'111, 99'999'999}};

void DrawOperands(Problem& problem, RandomSource& random, const PairRow& row) {
  problem.Operand1 = row.First(random);
  problem.Operand2 = row.Second(random);
}

// A double holds whole numbers exactly up to 2^53, so the nine digits of the largest row lose
// nothing.
void CopyOperandsToReals(Problem& problem) {
  problem.Operand1Real = static_cast<double>(problem.Operand1);
  problem.Operand2Real = static_cast<double>(problem.Operand2);
}

// The two numbers of places are drawn apart, so 45.67 may meet 812.3. A mantissa ending in 0 would
// waste a place: 4560 with 2 places is only 45.6. The reals receive the bare mantissa, 4567 for
// 45.67.
void DrawDecimals(Problem& problem, RandomSource& random, const DecimalSize& size) {
  problem.Operand1Places = random.RandomBetween(1, size.MostPlaces);
  problem.Operand2Places = random.RandomBetween(1, size.MostPlaces);
  problem.Operand1 = random.RandomNotEndingIn0(size.Mantissas.Low, size.Mantissas.High);
  problem.Operand2 = random.RandomNotEndingIn0(size.Mantissas.Low, size.Mantissas.High);
  CopyOperandsToReals(problem);
}

}  // namespace

void AddComparisonPairCodes(CodeTable& table) {
  for (const PairRow& row : kSmallPairs) {
    table.Add(row.Codes, [row](Problem& problem, RandomSource& random) { DrawOperands(problem, random, row); });
  }
  table.Add("1213g", [](Problem& problem, RandomSource& random) {
    // The numbers are drawn as for N1257; the option is what tells the two exercises apart.
    DrawOperands(problem, random, {"1213g", kRoundTens});
    problem.ProblemOption = kAskedAsRoundTens;
  });
  for (const PairRow& row : kLargePairs) {
    table.Add(row.Codes, [row](Problem& problem, RandomSource& random) {
      DrawOperands(problem, random, row);
      CopyOperandsToReals(problem);
    });
  }
  table.Add("N4135", [](Problem& problem, RandomSource& random) {
    // Only the reals are written here, not Operand1 and Operand2.
    problem.Operand1Real = static_cast<double>(kBillions(random));
    problem.Operand2Real = static_cast<double>(kBillions(random));
  });
  table.Add("5101a", [](Problem& problem, RandomSource& random) { DrawDecimals(problem, random, kShortDecimals); });
  table.Add("5101b", [](Problem& problem, RandomSource& random) {
    // One size is drawn for both numbers, so their mantissas come from the same range.
    DrawDecimals(problem, random, random.RandomItem({kShortDecimals, kMediumDecimals, kLongDecimals}));
  });
}

}  // namespace quorvia
