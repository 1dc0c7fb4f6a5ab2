/*
 * Fills the code table with cases that draw a number and put it in the slots where the window of
 * the code reads it. Most codes come from data rows: a row gives the codes, a way to draw, the
 * slots and any selectors, and AddNumberRow turns it into a case. The number is drawn when a
 * problem is made, not when the table is built, so a case must own what it needs by then. Decimals
 * and the row of seven numbers have makers of their own, which run after their selectors are set.
 */
#include "generators/numbers/number_sense.h"

#include "core/numbers/random_lists.h"
#include "generators/numbers/stepped_range.h"
#include "generators/selectors/selector.h"

namespace quorvia {
namespace {

// The slots in which the window of a code looks for its number.
enum class Into { Result, Real, ResultAndReal, OperandAndReal };

// One row serves one or more codes, parted by spaces, that draw and store alike. Without
// selectors, a row sets nothing but its number slots.
struct NumberRow {
  const char* Codes;
  // Holds either a SteppedRange, called through its operator(), or a plain function such as
  // DrawUpToThreeDigits.
  std::function<Whole(RandomSource&)> Draw;
  Into Slots;
  std::vector<Selector> Selectors;
};

// Picks the count of digits first and the number second, so one digit comes up as often as three.
// A plain draw from 0 to 999 would give three digits 900 times in 1000.
Whole DrawUpToThreeDigits(RandomSource& random) {
  return random.RandomItem({SteppedRange{0, 9}, kTwoDigits, kThreeDigits})(random);
}

std::vector<NumberRow> NumberRows() {
  using enum Into;
  using Range = SteppedRange;
  constexpr Range kSixDigits{100'000, 999'999};
  const Selector whole = Fixed(kMode, 1);
  // Three values, so a row that uses this selector must hold exactly three codes: N4112 gets kind
  // 1, N4113 kind 2 and N4114 kind 3.
  const Selector each_question = InTurn(kKind, {1, 2, 3});
  return {
      {"N1126 1101", Range{0, 10}, Result},
      {"1120 1121", Range{0, 10}, ResultAndReal, {whole}},
      {"1201", Range{11, 20}, Result},
      {"1220 1221", Range{11, 20}, ResultAndReal, {whole}},
      {"1211 1213 N2101", Range{0, 100}, ResultAndReal, {whole}},
      {"N1254 N1255", kRoundTens, ResultAndReal, {whole}},
      {"N1256", kRoundTens, ResultAndReal},
      {"N1259", Range{10, 49}, ResultAndReal, {whole}},
      {"N1260", Range{10, 49}, OperandAndReal, {whole}},
      {"N1261", Range{10, 49}, OperandAndReal},
      {"N1264 N1265", Range{50, 69}, OperandAndReal, {whole}},
      {"N1266", Range{50, 69}, OperandAndReal},
      {"N1269 N1270", Range{70, 99}, OperandAndReal, {whole}},
      {"N1271", Range{70, 99}, OperandAndReal},
      {"1212 N2102", kTwoDigits, ResultAndReal},

      {"N2213 N2214", Range{110, 200, 10}, Real, {whole}},
      {"N2215", Range{110, 200, 10}, Real},
      {"N2217 N2218", Range{101, 110}, Real, {whole}},
      {"N2219", Range{101, 110}, Real},
      {"N2221 N2222", Range{111, 200}, Real, {whole}},
      {"N2223", Range{111, 200}, Real},
      {"2205a 2205b", DrawUpToThreeDigits, ResultAndReal, {whole}},
      {"2206", Range{10, 999}, ResultAndReal},

      {"3101a 3101b", kThreeDigits, ResultAndReal, {whole}},
      {"N3101", kThreeDigits, ResultAndReal},
      {"3201 3201a 3201b", kFourDigits, ResultAndReal, {whole}},
      {"3202", kFourDigits, ResultAndReal},
      {"N3217 N3218 N3219", kFourDigitHundreds, ResultAndReal, {whole}},
      {"N3222 N3223 N3224", kRoundThousands, ResultAndReal, {whole}},
      {"N3227 N3228 N3229", kFourDigitTens, ResultAndReal, {whole}},
      {"3215 3215a 3215b", kFiveDigits, ResultAndReal, {whole}},
      {"3216", kFiveDigits, ResultAndReal},
      {"N3235", kFiveDigits, ResultAndReal, {Fixed(kKind, 1)}},

      {"N416 N417", kSixDigits, Real, {whole}},
      {"N418", kSixDigits, Real},
      {"N419", kSixDigits, Real, {Fixed(kKind, 1)}},
      {"N4112 N4113 N4114", kSixDigits, Real, {each_question}},
      {"4104a 4104b N4117 N4118", MakeNumberDecompose4105, Real, {whole}},
      {"4105", MakeNumberDecompose4105, Real, {whole}},
      {"N4120 N4121 N4122", MakeNumberDecompose4105, Real, {each_question}},
      {"N4129 N4130", kBillions, Real, {whole}},
      {"N4132 N4133 N4134", kBillions, Real, {each_question}},
  };
}

// The case copies the draw and the slots out of the row, because the rows are temporary and the
// table outlives them. `where` is handed on so that the call inside does not put its own place in
// the table.
void AddNumberRow(CodeTable& table, const NumberRow& row, SourcePlace where = SourcePlace::current()) {
  AddWithSelectors(
      table, row.Codes, row.Selectors,
      [draw = row.Draw, into = row.Slots](Problem& problem, RandomSource& random) {
        const Whole number = draw(random);
        if (into == Into::Result || into == Into::ResultAndReal) problem.ResultValue = number;
        if (into == Into::OperandAndReal) problem.Operand1 = number;
        // Covers the three other values of Into. A double holds the largest number drawn here,
        // 9,999,999,999, exactly.
        if (into != Into::Result) problem.ResultReal = static_cast<double>(number);
      },
      where);
}

// Counting starts at 1, so there is never an empty picture: N116 draws 1 to 3 objects, N1245 draws
// 1 to 19.
void AddCountingCodes(CodeTable& table) {
  constexpr std::pair<const char*, Whole> kMostObjects[] = {
      {"N116", 3},   {"N119", 4},   {"N1112", 5},  {"N1115", 6},  {"N1118", 7},  {"N1121", 8},
      {"N1124", 9},  {"N125", 11},  {"N1210", 12}, {"N1220", 14}, {"N1215", 15}, {"N1225", 15},
      {"N1230", 16}, {"N1235", 17}, {"N1240", 18}, {"N1245", 19},
  };
  for (const auto& [code, most] : kMostObjects) AddNumberRow(table, {code, SteppedRange{1, most}, Into::Result});
}

// The decimal never ends in 0, and has at least as many digits as places.
void AddDecimalsToRead(CodeTable& table, const QString& codes, Whole most_places,
                       SourcePlace where = SourcePlace::current()) {
  // Indexed by places less one, so `most_places` may not go above 5, the number of entries. The
  // low ends keep the digits from running short: three places start at 111.
  static constexpr WholeRange kMantissaByPlaces[] = {
      {1, 9999}, {11, 99'999}, {111, 999'999}, {1111, 999'999'999}, {11'111, 999'999'999}};
  AddWithSelectors(
      table, codes, {Fixed(kMode, 2)},
      [most_places](Problem& problem, RandomSource& random) {
        problem.ResultPlaces = random.RandomBetween(1, most_places);
        const WholeRange& mantissas = kMantissaByPlaces[problem.ResultPlaces - 1];
        // Stores the digits without the point, which ResultPlaces tells: 345 with two places
        // stands for 3.45.
        problem.ResultReal = static_cast<double>(random.RandomNotEndingIn0(mantissas.Low, mantissas.High));
      },
      where);
}

// Seven rising numbers: the pupil is to find the middle one between its two neighbours.
void MakeNumberBetween(Problem& problem, RandomSource& random) {
  problem.NumberLimit = 100;
  std::vector<Whole> numbers = RandomPicks(random, problem.NumberLimit, 5, 7);
  // The middle number, the fourth of seven, lies between its neighbours only once the row is
  // sorted, so this comes before the list is moved into the problem.
  SortAscending(numbers.size(), numbers);
  problem.ProblemData = std::move(numbers);
}

}  // namespace

Whole MakeNumberDecompose4105(RandomSource& random) {
  // The type is named because the bare braces in the list give the compiler nothing to deduce it
  // from. The last range holds 900 million numbers of nine digits and 9 billion of ten.
  return random.RandomItem<SteppedRange>({kFiveDigits, {1'000'000, 9'999'999}, {100'000'000, 9'999'999'999}})(random);
}

void AddNumberSenseCodes(CodeTable& table) {
  AddCountingCodes(table);
  for (const NumberRow& row : NumberRows()) AddNumberRow(table, row);
  AddDecimalsToRead(table, "N5109a N5110a", 2);
  AddDecimalsToRead(table, "N5109b N5110b", 5);
  AddWithSelectors(table, "C2103", {Drawn(kKind, 0, 3), Drawn(kQuestion, 0, 1)}, MakeNumberBetween);
}

}  // namespace quorvia
