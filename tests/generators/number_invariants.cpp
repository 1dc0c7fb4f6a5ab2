/*
 * Registers the values that number problems must keep to. Four tables of Bounds hold the ranges,
 * and AddWholeNumberRows ties each table to the slots it is tested on: counts in ResultValue,
 * numbers to read in ResultReal, small pairs in the whole operands and large pairs in the real
 * ones. A code therefore belongs in the table whose slot its generator fills. Decimals follow a
 * rule on their digits in place of a range.
 */
#include <algorithm>

#include "generators/invariants.h"
#include "generators/numbers/comparison_pairs.h"

namespace quorvia {
namespace {

struct Bounds {
  const char* Codes;
  Whole Low;
  Whole High;
  Whole MultipleOf = 1;

  // The number comes as a double, so a fraction has to be refused apart from the range: 98.5 is
  // cut to 98, which lies within 10 to 99, and only the comparison with n rejects it.
  bool Hold(double n) const { return Within(Whole(n), Low, High) && Whole(n) == n && Whole(n) % MultipleOf == 0; }
};

constexpr Bounds kCounts[] = {
    {"N116", 1, 3},         {"N119", 1, 4},   {"N1112", 1, 5},  {"N1115", 1, 6},  {"N1118", 1, 7},
    {"N1121", 1, 8},        {"N1124", 1, 9},  {"N125", 1, 11},  {"N1210", 1, 12}, {"N1220", 1, 14},
    {"N1215 N1225", 1, 15}, {"N1230", 1, 16}, {"N1235", 1, 17}, {"N1240", 1, 18}, {"N1245", 1, 19},
    {"N1126 1101", 0, 10},  {"1201", 11, 20},
};

constexpr Bounds kNumbersToRead[] = {
    {"1120 1121", 0, 10},
    {"1220 1221", 11, 20},
    {"1211 1213 N2101", 0, 100},
    {"N1254 N1255 N1256", 10, 99, 10},
    {"N1259 N1260 N1261", 10, 49},
    {"N1264 N1265 N1266", 50, 69},
    {"N1269 N1270 N1271", 70, 99},
    {"1212 N2102", 10, 99},
    {"N2213 N2214 N2215", 110, 200, 10},
    {"N2217 N2218 N2219", 101, 110},
    {"N2221 N2222 N2223", 111, 200},
    {"2205a 2205b", 0, 999},
    {"2206", 10, 999},
    {"3101a 3101b N3101", 100, 999},
    {"3201 3201a 3201b 3202", 1000, 9999},
    {"N3217 N3218 N3219", 1000, 9999, 100},
    {"N3222 N3223 N3224", 1000, 9999, 1000},
    {"N3227 N3228 N3229", 1000, 9999, 10},
    {"3215 3215a 3215b 3216 N3235", 10'000, 99'999},
    {"N416 N417 N418 N419 N4112 N4113 N4114", 100'000, 999'999},
    {"4104a 4104b 4105 N4117 N4118 N4120 N4121 N4122", 10'000, 9'999'999'999},
    {"N4129 N4130 N4132 N4133 N4134", 1'000'000'000, 10'000'000'000},
};

constexpr Bounds kSmallPairs[] = {
    {"N117", 1, 3},    {"N1110", 1, 4},   {"N1113", 1, 5},   {"N1116", 1, 6},  {"N1119", 1, 7},
    {"N1122", 1, 8},   {"N1125", 1, 9},   {"1102", 0, 10},   {"N126", 0, 11},  {"N1211", 0, 12},
    {"N1216", 0, 13},  {"N1221", 0, 14},  {"N1226", 0, 15},  {"N1231", 0, 16}, {"N1236", 0, 17},
    {"N1241", 0, 18},  {"N1246", 0, 19},  {"1202", 11, 20},  {"1214", 10, 99}, {"1213g N1257", 10, 99, 10},
    {"N1262", 10, 49}, {"N1267", 50, 69}, {"N1272", 70, 99},
};

constexpr Bounds kLargePairs[] = {
    {"2207 N2211", 100, 999, 100},
    {"2208", 100, 999, 10},
    {"2209 3102", 100, 999},
    {"3203", 1000, 9999},
    {"N3220", 1000, 9999, 100},
    {"N3225", 1000, 9999, 1000},
    {"N3230", 1000, 9999, 10},
    {"N3236", 10'000, 99'999},
    {"N4110", 10'000, 999'999},
    {"N4124", 1'000'000, 9'999'999},
    {"N4125", 10'000'000, 99'999'999},
    {"N4126", 100'000'000, 999'999'999},
    {"N4135", 1'000'000'000, 10'000'000'000},
};

// The mantissa holds the digits without the point: 125 with 2 places stands for 1.25. A last digit
// of 0 would leave the last place idle, as in 120 for 1.20, and fewer digits than places would
// need zeros after the point, as in 5 for 0.05.
bool IsProperDecimal(Whole mantissa, Whole places, Whole most_places) {
  return Within(places, 1, most_places) && mantissa % 10 != 0 && Within(DigitCount(mantissa), places, 9);
}

void AddWholeNumberRows(InvariantTable& table) {
  for (const Bounds& b : kCounts) {
    table.Add(b.Codes, "the count is in range", [b](const Problem& p) { return b.Hold(p.ResultValue); });
  }
  for (const Bounds& b : kNumbersToRead) {
    table.Add(b.Codes, "the number is in range, and the same in every slot that holds it", [b](const Problem& p) {
      // The sum passes when at most one of the two slots is filled: for 45 it may be 0 or 45,
      // while 45 in both gives 90 and fails.
      const Whole copy = p.ResultValue + p.Operand1;
      return b.Hold(p.ResultReal) && p.ResultPlaces == 0 && (copy == 0 || copy == p.ResultReal);
    });
  }
  for (const Bounds& b : kSmallPairs) {
    table.Add(b.Codes, "both are in range", [b](const Problem& p) { return b.Hold(p.Operand1) && b.Hold(p.Operand2); });
  }
  for (const Bounds& b : kLargePairs) {
    table.Add(b.Codes, "both are in range",
              [b](const Problem& p) { return b.Hold(p.Operand1Real) && b.Hold(p.Operand2Real); });
  }
  table.Add("1213g", "the question names the round tens",
            [](const Problem& p) { return p.ProblemOption == kAskedAsRoundTens; });
  table.Add("C2103", "seven numbers rise within 100", [](const Problem& p) {
    const auto& numbers = std::get<std::vector<Whole>>(p.ProblemData);
    // The size is tested first, so front and back are not taken from an empty list. Searching with
    // greater_equal makes equal neighbours count as a break, so the numbers must rise strictly.
    return numbers.size() == 7 && numbers.front() >= 5 && numbers.back() <= 100 &&
           std::ranges::adjacent_find(numbers, std::greater_equal()) == numbers.end();
  });
}

void AddDecimalRows(InvariantTable& table, const char* to_read, const char* to_compare, Whole most_places) {
  // most_places is captured by value because the predicate outlives this call.
  table.Add(to_read, "the decimal fills its places", [=](const Problem& p) {
    return p.ProblemMode == 2 && IsProperDecimal(Whole(p.ResultReal), p.ResultPlaces, most_places);
  });
  table.Add(to_compare, "both decimals fill their places", [=](const Problem& p) {
    // Each operand is kept twice, as a whole mantissa and as a real, and both must hold the same
    // digits.
    return IsProperDecimal(p.Operand1, p.Operand1Places, most_places) && p.Operand1Real == p.Operand1 &&
           IsProperDecimal(p.Operand2, p.Operand2Places, most_places) && p.Operand2Real == p.Operand2;
  });
}

const InvariantFamily kNumbers([](InvariantTable& table) {
  AddWholeNumberRows(table);
  AddDecimalRows(table, "N5109a N5110a", "5101a", 2);
  AddDecimalRows(table, "N5109b N5110b", "5101b", 5);
});

}  // namespace
}  // namespace quorvia
