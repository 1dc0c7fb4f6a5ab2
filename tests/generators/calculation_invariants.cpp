/*
 * Describes what a generated calculation must satisfy under its problem code: the operation, the
 * ranges of its numbers, the columns that carry or borrow, and which slots hold the result. The
 * InvariantFamily objects are built from functions that fill an InvariantTable with predicates
 * over a Problem, and the helpers turn compact rows into such predicates by working the
 * calculation again from the operands. A code can stand in several rows and in more than one
 * family, so its full promise is the sum of them. The predicates capture what they need by value
 * and share no state.
 */
#include <algorithm>
#include <string_view>

#include "generators/calculation/calculation.h"
#include "generators/calculation/division.h"
#include "generators/invariants.h"

namespace quorvia {
namespace {

using enum Operation;
using Slots = const Problem&;

// The upper bound for the numbers in the rows below, apart from the dividends of 4122, 4122b and
// 4122c, which may reach twice as much.
constexpr Whole kNineDigits = 999'999'999;
// The ranges include both ends. k1 starts at 1, so a row that admits 0 has to use UpTo(9) instead.
// The decimal rows use k1 as well, there for one to nine decimal places.
constexpr WholeRange k1{1, 9}, k2{10, 99}, k3{100, 999}, k4{1000, 9999}, k5{10'000, 99'999}, k6{100'000, 999'999};
// kLarge spans six to nine digits. kFactor leaves out 1, so a product with it always differs from
// the first factor and a quotient from the dividend.
constexpr WholeRange kLarge{100'000, kNineDigits}, kFactor{2, 9};

// Includes 0 as well as the limit, so a row with UpTo admits calculations such as 0 + 5 that k1
// would refuse.
constexpr WholeRange UpTo(Whole limit) { return {0, limit}; }
bool In(Whole n, WholeRange range) { return Within(n, range.Low, range.High); }

// Whether the written calculation carries or borrows out of a column; `b` multiplies as one digit.
bool Regroups(Operation operation, Whole a, Whole b, Whole column) {
  // The numbers are cut to the column and those below it, so a carry passed up from a lower column
  // counts too: in 95 + 5 the tens column sees 95 + 5 = 100, beyond 99, and carries.
  const Whole unit = Pow10(column + 1);
  // Too large a result means a carry, a negative one a borrow. In 503 - 107 the units give 3 - 7 =
  // -4 and the tens 3 - 7 = -4 again, so both borrow. A factor is not cut, as it is a single digit
  // that meets each column.
  return !Within(Apply(operation, a % unit, operation == Multiply ? b : b % unit), 0, unit - 1);
}

// How many columns of a written sum or difference carry or borrow.
Whole Regroupings(Operation operation, Whole a, Whole b) {
  Whole count = 0;
  // The larger number sets how many columns are looked at. For 478 + 356 the units (8 + 6 = 14)
  // and the tens (78 + 56 = 134) carry but the hundreds (834) do not, so the count is 2.
  for (Whole column = 0; column < DigitCount(std::max(a, b)); ++column) count += Regroups(operation, a, b, column);
  return count;
}

// Counts regrouping columns wherever they lie, for codes that promise a number of them and not, or
// not only, their places.
void AddLeastRegroupings(InvariantTable& table, const char* codes, Operation operation, Whole least) {
  table.Add(codes, QString("at least %1 carries or borrows").arg(least),
            [=](Slots p) { return Regroupings(operation, p.Operand1, p.Operand2) >= least; });
}

// A pattern ends at the units: '^' marks a column that carries or borrows, '.' one that does not, '?' either.
bool Matches(std::string_view pattern, Operation operation, Whole a, Whole b) {
  // Starts one past the highest column named, because the predicate steps down before it looks.
  // Columns to the left of the pattern are not checked, so "^" on a five-digit sum speaks of the
  // units alone.
  Whole column = std::ssize(pattern);
  return std::ranges::all_of(pattern, [&](char mark) {
    --column;
    // For 345 + 127 and "..^" the hundreds (472) and the tens (45 + 27 = 72) stay within their
    // columns, and the units (5 + 7 = 12) carry, so the pattern holds.
    return mark == '?' || Regroups(operation, a, b, column) == (mark == '^');
  });
}

// One line of a family's table. First and Second bound the operands, and Result bounds the result
// worked out from them, so it holds its meaning even where the problem's own result slot stays 0.
struct Row {
  const char* Codes;
  WholeRange First, Second, Result;
  std::string_view Pattern = "";  // empty where the code promises none
};

// Filled expects ResultValue to hold the result; LeftToWindow expects it to be 0, so a generator
// that fills it in anyway fails the row.
enum class ResultSlot { Filled, LeftToWindow };

// Adds two predicates for a row, and a third if the row has a pattern. The lambdas copy the row,
// since the vector is often a temporary that ends with the call; the codes and patterns are string
// literals and outlive both.
void AddRows(InvariantTable& table, Operation operation, ResultSlot slot, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    table.Add(row.Codes, "the operation and its result", [=](Slots p) {
      // The expected values come from the operands alone. 47 : 6 has to show 7 in ResultValue and
      // the remainder 5 in Operand3, so a division with a wrong remainder fails here whether or
      // not its code promises an exact one.
      const Calculation right = operation == Divide ? Quotient(p.Operand1, p.Operand2)
                                                    : Calculation{0, 0, Apply(operation, p.Operand1, p.Operand2)};
      return p.OperationCode == static_cast<Whole>(operation) && p.Operand3 == right.Remainder &&
             p.ResultValue == (slot == ResultSlot::Filled ? right.ResultValue : 0);
    });
    // The result is computed again and not read from ResultValue, which is 0 in the LeftToWindow
    // rows. A lower bound of 0 or more in Result also keeps a difference from going negative.
    table.Add(row.Codes, "the ranges", [=](Slots p) {
      return In(p.Operand1, row.First) && In(p.Operand2, row.Second) &&
             In(Apply(operation, p.Operand1, p.Operand2), row.Result);
    });
    if (row.Pattern.empty()) continue;
    table.Add(row.Codes, "the carries or borrows", [=](Slots p) {
      // Regroups takes a single digit as the factor, so for a longer second factor the pattern
      // describes the first partial product only: 27 x 13 is judged by 27 x 3, where the units
      // carry (21) and the tens do not (81).
      return Matches(row.Pattern, operation, p.Operand1, operation == Multiply ? p.Operand2 % 10 : p.Operand2);
    });
  }
}

// Looks at the first operand only; the second is left to the ranges and the pattern of the same
// code.
void AddFirstUnitsDigit(InvariantTable& table, const char* code, Whole digit) {
  table.Add(code, "the code fixes the first units digit", [=](Slots p) { return p.Operand1 % 10 == digit; });
}

const InvariantFamily kSums([](InvariantTable& table) {
  // Where a result range cannot rule out a carry, the pattern does: 1203 allows 19 and 1, but ".."
  // refuses 19 + 1. A row without a pattern may get its promise further down, as 3206 does with at
  // least one carry. In 3206b "^?" asks for a carry from the tens, and the later row for two in
  // all: 2785 + 1640 carries from the tens (125) and the hundreds (1425).
  AddRows(table, Add, ResultSlot::Filled,
          {{"P1112", k1, k1, UpTo(3)},
           {"P1117", k1, k1, UpTo(4)},
           {"P1122", k1, k1, UpTo(5)},
           {"1103 P1124", UpTo(5), UpTo(5), UpTo(5)},
           {"P1132", UpTo(6), UpTo(6), UpTo(6)},
           {"P1135", UpTo(7), UpTo(7), UpTo(7)},
           {"P1138", UpTo(8), UpTo(8), UpTo(8)},
           {"P1141", UpTo(9), UpTo(9), UpTo(9)},
           {"1105", UpTo(10), UpTo(10), {1, 10}},
           {"1203", UpTo(19), UpTo(10), {1, 19}, ".."},
           {"P127", {10, 18}, k1, {11, 19}, "."},
           {"1207", UpTo(99), UpTo(99), {1, 99}, ".."},
           {"1207a P1216", k2, k2, k2},
           {"P1219", k2, k1, k2, "."},
           {"2101", k1, k1, {11, 18}},
           {"2103", {1, 20}, UpTo(19), {1, 20}},
           {"2109", {1, 100}, UpTo(99), {1, 100}},
           {"2105a 2105c1 2105c2 2105c3 2105c4 2105c5 2105c6 2105c7 2105c8 2105c9", {1, 89}, {1, 89}, k2, "^"},
           {"2105b", {1, 99}, {1, 99}, {10, 100}, "^"},
           {"2105d", k2, k1, k2, "^"},
           {"2210", k3, {1, 999}, k3, "..."},
           {"2210a", k3, k3, k3, "..."},
           {"2210b", k3, k2, k3, "..."},
           {"2210c", k3, k1, k3, "..."},
           {"3103", k3, {1, 999}, k3, "..^"},
           {"3103a", k3, k3, k3, "..^"},
           {"3103b", k3, k2, k3, "..^"},
           {"3103c", k3, k1, k3, "..^"},
           {"3104", k3, {10, 999}, k3, ".^^"},
           {"3104a", k3, k3, k3, ".^^"},
           {"3104b", k3, k2, k3, ".^^"},
           {"3204", k4, {10, 9999}, k4, "...."},
           {"3204a", k4, k4, k4, "...."},
           {"3204b", k4, k3, k4, "...."},
           {"3204c", k4, k2, k4, "...."},
           {"3206", k4, k4, k4},
           {"3206a", k4, k4, k4, "^??"},
           {"3206b", k4, k4, k4, "^?"},
           {"3217 3217c", {1, 99'999}, {1, 99'999}, UpTo(99'999)},
           {"3217a", k5, k5, k5, "....."},
           {"3217b", k5, k5, k5, "^"},
           {"4106", kLarge, kLarge, kLarge}});
  // Here the result is bounded but must not be stored. P2151 admits pairs such as 3 + 7 with
  // ResultValue 0, and a single-value range like {100, 100} fixes the sum.
  AddRows(table, Add, ResultSlot::LeftToWindow,
          {{"P2151", k1, k1, {10, 10}},
           {"P2152", {1, 99}, {1, 99}, {100, 100}},
           {"P2155 P2156 P2157 P2158 P2159 P2160 P2161 P2162 P2163 P2164", k1, k1, k2, "^"},
           {"P2166 P2167 P2168 P2169 P2170 P2171 P2172 P2173 P2174 P2175", k2, k1, k2, "^"},
           {"P2177 P2178 P2179 P2180 P2181 P2182 P2183 P2184 P2185 P2186", k2, {1, 99}, k2, "^"}});
  // Joins codes of different operand sizes that fix the same digit. In the P codes the digit falls
  // as the number rises: P2155 fixes 9 and P2163 fixes 1. The last code of each run, P2164, P2175
  // and P2186, fixes none.
  const std::pair<const char*, Whole> first_units_digits[] = {
      {"2105c1 P2163 P2174 P2185", 1}, {"2105c2 P2162 P2173 P2184", 2}, {"2105c3 P2161 P2172 P2183", 3},
      {"2105c4 P2160 P2171 P2182", 4}, {"2105c5 P2159 P2170 P2181", 5}, {"2105c6 P2158 P2169 P2180", 6},
      {"2105c7 P2157 P2168 P2179", 7}, {"2105c8 P2156 P2167 P2178", 8}, {"2105c9 P2155 P2166 P2177", 9},
  };
  for (const auto& [codes, digit] : first_units_digits) AddFirstUnitsDigit(table, codes, digit);
  AddLeastRegroupings(table, "3206", Add, 1);
  AddLeastRegroupings(table, "3206b", Add, 2);
  // P1220 is a difference and has its ranges in kDifferences. There no borrow is allowed, so a
  // round result means equal units, as in 47 - 7 = 40; 2105a gets it by a carry, as in 37 + 23 =
  // 60.
  table.Add("2105a P1220", "the result is round", [](Slots p) { return p.ResultValue % 10 == 0; });
  // The product is 0 as soon as either operand is, so 0 and 0 together pass too.
  table.Add("P1124 P1125 P2244", "one number is 0", [](Slots p) { return p.Operand1 * p.Operand2 == 0; });
  table.Add("1207a 1208a P1216 P1217 P1218", "round tens",
            [](Slots p) { return p.Operand1 % 10 == 0 && p.Operand2 % 10 == 0; });
  // The operation varies from problem to problem, so AddRows with its one fixed operation does not
  // fit. The code is tested first, and only a sum or difference goes on to Apply. Together with
  // the round tens above, 70 - 20 = 50 passes.
  table.Add("P1218", "a sum or difference of two digits", [](Slots p) {
    return Within(p.OperationCode, 0, 1) && p.Operand2 > 0 &&
           In(Apply(p.MainOperation(), p.Operand1, p.Operand2), k2) && p.ResultValue == 0;
  });
  // Operand3 is a third term here, not a remainder, and the result slot is not looked at. Taking
  // the minimum keeps out 0, so 20 + 30 + 50 passes and 50 + 50 + 0 does not.
  table.Add("P2153", "three terms make 100", [](Slots p) {
    return p.OperationCode == 0 && std::min({p.Operand1, p.Operand2, p.Operand3}) > 0 &&
           p.Operand1 + p.Operand2 + p.Operand3 == 100;
  });
});

const InvariantFamily kDifferences([](InvariantTable& table) {
  // The result range often narrows the operands further than their own ranges: P1113 leaves only 2
  // - 1, 3 - 1 and 3 - 2. In 2106b the borrow does so, as 100 - 40 has no borrow in the units and
  // fails while 100 - 37 passes. In 3106 ".^^" asks for borrows in units and tens, as in 523 -
  // 187.
  AddRows(table, Subtract, ResultSlot::Filled,
          {{"P1113", UpTo(3), k1, k1},
           {"P1118", UpTo(4), k1, k1},
           {"P1123", UpTo(5), k1, k1},
           {"1104 P1125", UpTo(5), UpTo(5), UpTo(5)},
           {"P1133", {1, 6}, UpTo(6), UpTo(6)},
           {"P1136", {1, 7}, UpTo(7), UpTo(7)},
           {"P1139", {1, 8}, UpTo(8), UpTo(8)},
           {"P1142", k1, UpTo(9), UpTo(9)},
           {"1106", UpTo(10), UpTo(10), UpTo(10)},
           {"1204", UpTo(19), UpTo(10), UpTo(19), ".."},
           {"P128", {10, 19}, UpTo(8), {10, 18}, "."},
           {"P129", {11, 19}, k1, {10, 10}},
           {"1208", UpTo(99), UpTo(99), UpTo(99), ".."},
           {"1208a", k2, k2, UpTo(80)},
           {"P1217", k2, k2, k2},
           {"P1220 P1221", k2, k1, k2, "."},
           {"2102", {11, 20}, {1, 19}, {1, 19}, "^"},
           {"2104", UpTo(20), UpTo(20), UpTo(19)},
           {"2106a 2106c", {10, 100}, {1, 99}, {1, 99}, "^"},
           {"2106b", {100, 100}, {1, 99}, {1, 99}, "^"},
           {"2106d1 2106d2 2106d3 2106d4 2106d5 2106d6 2106d7 2106d8", k2, {1, 99}, {1, 99}, "^"},
           {"2106e", k2, k1, k2, "^"},
           {"2110", {1, 100}, UpTo(99), {1, 99}},
           {"2211", k3, {1, 999}, k3, "..."},
           {"2211a", k3, k3, k3, "..."},
           {"2211b", k3, k2, k3, "..."},
           {"2211c", k3, k1, k3, "..."},
           {"3105", k3, {1, 999}, {1, 999}, "..^"},
           {"3105a", k3, k3, {1, 999}, "..^"},
           {"3105b", k3, k2, k3, "..^"},
           {"3105c", k3, k1, k3, "..^"},
           {"3106", k3, {10, 999}, {1, 999}, ".^^"},
           {"3106a", k3, k3, {1, 999}, ".^^"},
           {"3106b", k3, k2, {1, 999}, ".^^"},
           {"3205", k4, {10, 9999}, UpTo(9999), "...."},
           {"3205a", k4, k4, UpTo(9999), "...."},
           {"3205b", k4, k3, k4, "...."},
           {"3205c", k4, k2, k4, "...."},
           {"3207 3207a", k4, k4, {1, 9999}, "^"},
           {"3207b", k4, k4, {1, 9999}, "^^"},
           {"3218 3218c", k5, {1, 99'999}, UpTo(99'999)},
           {"3218a", k5, k5, UpTo(99'999), "....."},
           {"3218b", k5, k5, {1, 99'999}, "^"},
           {"4107", kLarge, kLarge, UpTo(kNineDigits)}});
  // For the codes from P2190 to P2198 the ranges and the borrow together leave the step back over
  // ten, as in 13 - 5 = 8.
  AddRows(table, Subtract, ResultSlot::LeftToWindow,
          {{"P2188", {100, 100}, {1, 99}, {1, 99}},
           {"P2190 P2191 P2192 P2193 P2194 P2195 P2196 P2197 P2198", {11, 18}, k1, k1, "^"},
           {"P21100 P21101 P21102 P21103 P21104 P21105 P21106 P21107 P21108", k2, k1, {1, 99}, "^"},
           {"P21110 P21111 P21112 P21113 P21114 P21115 P21116 P21117 P21118", k2, {1, 99}, {1, 99}, "^"}});
  // The digits stop at 8 because units of 9 can never borrow, which the patterns of these codes
  // demand. P2198, P21108 and P21118 stand in the rows above but fix no digit.
  const std::pair<const char*, Whole> first_units_digits[] = {
      {"2106d1 P2190 P21100 P21110", 1}, {"2106d2 P2191 P21101 P21111", 2}, {"2106d3 P2192 P21102 P21112", 3},
      {"2106d4 P2193 P21103 P21113", 4}, {"2106d5 P2194 P21104 P21114", 5}, {"2106d6 P2195 P21105 P21115", 6},
      {"2106d7 P2196 P21106 P21116", 7}, {"2106d8 P2197 P21107 P21117", 8}, {"2106a", 0},
  };
  for (const auto& [codes, digit] : first_units_digits) AddFirstUnitsDigit(table, codes, digit);
  AddLeastRegroupings(table, "3207b", Subtract, 2);
});

const InvariantFamily kProducts([](InvariantTable& table) {
  // Stands where a row promises nothing narrower. It still keeps out 0 and holds a product to nine
  // digits, so even 4113 cannot pair two arbitrary large factors.
  constexpr WholeRange kAny{1, kNineDigits};
  // A mark in the highest column decides the length of the product. 3117a with ".^" stays at two
  // digits, as 26 x 3 = 78, while 3117b with "^^" reaches three, as 47 x 6 = 282. In 3210b ".^.."
  // lets only the hundreds carry: 1412 x 3 = 4236, where 412 x 3 = 1236.
  AddRows(table, Multiply, ResultSlot::Filled,
          {{"22120", {1, 5}, {1, 5}, kAny},
           {"3115", k2, {2, 5}, k2, ".."},
           {"3116", k3, {2, 5}, k3, "..."},
           {"3209", k4, {2, 5}, k4, "...."},
           {"3220", k5, {2, 5}, k5, "....."},
           {"4151", k6, {2, 5}, k6, "......"},
           {"3117 3117c", k2, kFactor, kAny, "^"},
           {"3117a", k2, kFactor, k2, ".^"},
           {"3117b", k2, kFactor, k3, "^^"},
           {"3118a", k3, kFactor, k3, "..^"},
           {"3118b", k3, kFactor, k3, ".^^"},
           {"3118c", k3, kFactor, k3, ".?^"},
           {"3210", k4, kFactor, kAny},
           {"3210a", k4, kFactor, k4, "...^"},
           {"3210b", k4, kFactor, k4, ".^.."},
           {"3210c", k4, kFactor, k4, "..^^"},
           {"3210d", k4, kFactor, k4, ".^^^"},
           {"3210e", k4, kFactor, k4, ".??^"},
           {"3210f", k4, kFactor, k5, "^^??"},
           {"3221", k5, kFactor, kAny, "^"},
           {"3221a", k5, kFactor, k5, "....^"},
           {"3221b", k5, kFactor, k5, "...^^"},
           {"3221c", k5, kFactor, k5, "..^^^"},
           {"3221d", k5, kFactor, k5, ".^^^^"},
           {"3221e", k5, kFactor, k5, ".???^"},
           {"3221f", k5, kFactor, k6, "^???^"},
           {"4150", {1000, kNineDigits}, kFactor, kAny},
           {"4152", k6, kFactor, kAny, "^"},
           {"4153", {11, kNineDigits}, {10, 10'000}, kAny},
           {"4109 4110 4125", {10, 999'999}, k2, kAny},
           {"4111 4112 4126", {10, 999'999}, k3, kAny},
           {"4113", kAny, kAny, kAny},
           {"4109a", k2, k2, kAny},
           {"4109b", k3, k2, kAny},
           {"4109c", k4, k2, kAny},
           {"4109d", k5, k2, kAny},
           {"4109e", k6, k2, kAny},
           {"4110a", k2, k2, kAny, ".^"},
           {"4110b", k3, k2, kAny, ".?^"},
           {"4110c", k4, k2, kAny},
           {"4110d", k5, k2, kAny, "^"},
           {"4110e", k6, k2, kAny, "^"},
           {"4111a", k3, k3, kAny},
           {"4111b", k4, k3, kAny},
           {"4111c", k5, k3, kAny},
           {"4111d", k6, k3, kAny},
           {"4112a", k3, k3, kAny, ".?^"},
           {"4112b", k4, k3, kAny},
           {"4112c", k5, k3, kAny, "^"},
           {"4112d", k6, k3, kAny, "^"}});
  // The factors differ widely in kind, so the extra rows below add what a range cannot say, such
  // as a factor of 1 or round tens.
  AddRows(table, Multiply, ResultSlot::LeftToWindow,
          {{"P2241", {1, 100}, {1, 100}, {2, 100}},
           {"P2244", UpTo(100), UpTo(100), {0, 0}},
           {"P41115 P41116 P41117", k2, {11, 11}, kAny},
           {"P41118", {11, 999}, {20, 90}, kAny}});
  // Speaks of the partial products only. In 23 x 33 neither 23 x 3 carries, so it passes, although
  // adding 69 and 690 does carry.
  table.Add("4109 4109a 4109b 4109c 4109d 4109e 4111 4111a 4111b 4111c 4111d", "no partial product carries",
            [](Slots p) {
              // Three places cover a second factor of up to three digits, and the six marks cover
              // a first factor of up to six. Codes with longer factors would need both widened.
              return std::ranges::all_of(std::array{0, 1, 2}, [&](int place) {
                return Matches("......", Multiply, p.Operand1, DigitAt(p.Operand2, place));
              });
            });
  // At least one column must carry, whichever it is. Only the units digit of the second factor
  // counts, so carries in the later partial products do not help.
  table.Add("3210 4110 4110c 4112 4112b", "the first partial product carries",
            [](Slots p) { return !Matches("......", Multiply, p.Operand1, p.Operand2 % 10); });
  // 1000 has four digits and equals Pow10(3), so it passes; 250 has three and differs from
  // Pow10(2) = 100. With the range of the row this leaves 10, 100, 1000 and 10000.
  table.Add("4153", "by a power of ten", [](Slots p) { return p.Operand2 == Pow10(DigitCount(p.Operand2) - 1); });
  table.Add("P41118", "by round tens", [](Slots p) { return p.Operand2 % 10 == 0; });
  table.Add("P2241", "one factor is 1", [](Slots p) { return std::min(p.Operand1, p.Operand2) == 1; });
  // Multiplying by 11 puts the digit sum between the two digits: 34 x 11 = 374 with 3 + 4 = 7.
  // Where the sum reaches 10 it carries into the hundreds, as 57 x 11 = 627, which is the case of
  // P41116.
  table.Add("P41115", "the digit sum is a digit", [](Slots p) { return p.Operand1 / 10 + p.Operand1 % 10 < 10; });
  table.Add("P41116", "the digit sum carries", [](Slots p) { return p.Operand1 / 10 + p.Operand1 % 10 >= 10; });

  // A story of one number so many times another: a smaller number of 1 would make the larger one the ratio.
  const char* relations = "P3181 P3182 P3184 P3185 P3186";
  // NumberLimit holds the ratio here, so 7 and 42 need a NumberLimit of 6. The order of the
  // operands is left open and settled by the next row.
  table.Add(relations, "the numbers stand in a ratio of 2 to 9, the smaller from 2", [](Slots p) {
    const auto [smaller, larger] = std::minmax(p.Operand1, p.Operand2);
    return Within(p.NumberLimit, 2, 9) && smaller >= 2 && larger == smaller * p.NumberLimit && larger <= 999;
  });
  // An equivalence: kind 1 must give the smaller number first and the other kinds must not. The
  // two numbers cannot be equal, since the ratio is at least 2.
  table.Add(relations, "the smaller is given first only where the larger is asked",
            [](Slots p) { return (p.ProblemKind == 1) == (p.Operand1 < p.Operand2); });
  table.Add(relations, "the smaller stays within the times tables but where the question goes beyond them",
            [](Slots p) { return p.ProblemKind == 3 || p.ProblemKind == 5 || std::min(p.Operand1, p.Operand2) <= 10; });
});

const InvariantFamily kQuotients([](InvariantTable& table) {
  constexpr WholeRange kAny{1, kNineDigits};
  // The third range bounds the quotient. The two lists are kept by name because each is used
  // twice, once for the ranges and once for the promise about the remainder.
  const std::vector<Row> exact{{"2213", {1, 25}, {1, 5}, {1, 5}},
                               {"3119 3121", k2, kFactor, kAny},
                               {"3120", k3, kFactor, kAny},
                               {"3211 3213", k4, kFactor, kAny},
                               {"3226", {10, 9999}, kFactor, kAny},
                               {"3222", k5, kFactor, k5},
                               {"4114", {100, 99'999}, k2, kAny},
                               {"4116", {100, kNineDigits}, k2, kAny},
                               {"4114a 4116a", k3, k2, kAny},
                               {"4114b 4116b", k4, k2, kAny},
                               {"4114c 4116c", k5, k2, kAny},
                               {"4116d", kLarge, k2, kAny},
                               {"4118", {1000, 999'999}, k3, kAny},
                               {"4120", {1000, kNineDigits}, k3, kAny},
                               {"4118a 4120a", k4, k3, kAny},
                               {"4118b 4120b", k5, k3, kAny},
                               {"4118c", k6, k3, kAny},
                               {"4120c", kLarge, k3, kAny},
                               {"4122a", kAny, {2, kNineDigits}, {2, 9999}},
                               {"4130", kAny, {10, 999}, {2, kNineDigits}},
                               {"4156", kAny, kFactor, {2, 10'000}}};
  // Only divisions that leave a remainder belong here. A row moved between the lists changes its
  // promise without any change to its ranges.
  const std::vector<Row> inexact{{"3122", k2, kFactor, kAny},
                                 {"3123", k3, kFactor, kAny},
                                 {"3124", {10, 999}, kFactor, kAny},
                                 {"3212 3214", k4, kFactor, kAny},
                                 {"3223", k5, kFactor, kAny},
                                 {"3227", {10, 9999}, kFactor, kAny},
                                 {"4115", {100, 99'999}, k2, kAny},
                                 {"4117", {100, kNineDigits}, k2, kAny},
                                 {"4115a 4117a", k3, k2, kAny},
                                 {"4115b 4117b", k4, k2, kAny},
                                 {"4115c 4117c", k5, k2, kAny},
                                 {"4117d", kLarge, k2, kAny},
                                 {"4119", {1000, 999'999}, k3, kAny},
                                 {"4121", {1000, kNineDigits}, k3, kAny},
                                 {"4119a 4121a", k4, k3, kAny},
                                 {"4119b 4121b", k5, k3, kAny},
                                 {"4119c", k6, k3, kAny},
                                 {"4121c", kLarge, k3, kAny},
                                 {"4122b", {1, 2 * kNineDigits}, {2, kNineDigits}, {2, 9999}},
                                 {"4131", kAny, {10, 999}, {2, kNineDigits}}};
  AddRows(table, Divide, ResultSlot::Filled, exact);
  AddRows(table, Divide, ResultSlot::Filled, inexact);
  for (const Row& row : exact) table.Add(row.Codes, "nothing remains", [](Slots p) { return p.Operand3 == 0; });
  for (const Row& row : inexact) table.Add(row.Codes, "something remains", [](Slots p) { return p.Operand3 > 0; });
  // These codes mix divisions with and without a remainder, so they stay out of both lists.
  // AddRows still compares Operand3 with the true remainder.
  AddRows(table, Divide, ResultSlot::Filled,
          {{"3125", {10, 999}, kFactor, kAny},
           {"3225", k4, kFactor, kAny},
           {"4155", {10, kNineDigits}, kFactor, kAny},
           {"4122 4122c", {1, 2 * kNineDigits}, {2, kNineDigits}, {2, 9999}}});
  // Operand3 must still hold the remainder, though the quotient is not stored.
  AddRows(table, Divide, ResultSlot::LeftToWindow,
          {{"P2242", {2, 100}, {1, 1}, kAny},
           {"P2245", {0, 0}, {1, 100}, {0, 0}},
           {"P41119", UpTo(9990), {2, 99}, {20, 9990}}});
  // Divisible by ten times the divisor means an exact quotient that ends in 0: for 840 : 12, 840
  // is a multiple of 120 and the quotient is 70. The lower bound of 20 in the row keeps out a
  // dividend of 0.
  table.Add("P41119", "the quotient is round", [](Slots p) { return p.Operand1 % (10 * p.Operand2) == 0; });
  // QuestionType carries the number of zeros for this code, while for the codes below it names a
  // times table.
  table.Add("4156", "one to four zeros, struck out",
            [](Slots p) { return Within(p.QuestionType, 1, 4) && p.ProblemOption == kZerosStruckOut; });

  // The number is listed because the last digit of a code does not always give it: 31090 and
  // 3109_0 mean the table of 10. Codes that span several tables expect one of the kTables values
  // in the same slot.
  const std::pair<const char*, Whole> tables[] = {
      {"22012 22032", 2},
      {"22013 22033", 3},
      {"22014 22034", 4},
      {"22015 22035", 5},
      {"31096 31126 3109_6 3112_6", 6},
      {"31097 31127 3109_7 3112_7", 7},
      {"31098 31128 3109_8 3112_8", 8},
      {"31099 31129 3109_9 3112_9", 9},
      {"31090 31120 3109_0 3112_0", 10},
      {"2202 2204", kTables1To5},
      {"3110 3113", kTables6To10},
      {"3111 3114", kTables1To10},
  };
  for (const auto& [codes, number] : tables) {
    table.Add(codes, "the code names its table", [=](Slots p) { return p.QuestionType == number; });
  }
});

Operation FirstOperation(Slots p) { return static_cast<Operation>(p.FirstOperationCode); }
Operation SecondOperation(Slots p) { return static_cast<Operation>(p.SecondOperationCode); }
// The value after the first operation, working from left to right. It may be negative for operands
// that break the rules, which the range check below looks for.
Whole FirstStep(Slots p) { return Apply(FirstOperation(p), p.Operand1, p.Operand2); }

const InvariantFamily kThreeNumbers([](InvariantTable& table) {
  // One range serves all three numbers, and its upper end also limits the result.
  const std::pair<const char*, WholeRange> rows[] = {{"1107 1108", UpTo(10)},
                                                     {"1205 1206", UpTo(20)},
                                                     {"1209 1210 1210a", UpTo(99)},
                                                     {"2108", UpTo(100)},
                                                     {"3107a", k3},
                                                     {"3107b 3108a 3108b", {10, 999}},
                                                     {"3107 3107c 3108 3108c", {1, 999}},
                                                     {"3208a 3208b", UpTo(9999)},
                                                     {"3230a", k4},
                                                     {"3230 3230b", {1, 9999}},
                                                     {"3219a 3219b", k5},
                                                     {"3219 3219c", UpTo(99'999)},
                                                     {"4108", kLarge}};
  for (const auto& [codes, range] : rows) {
    table.Add(codes, "the result is right", [](Slots p) {
      // The codes are tested before they are cast and applied, so anything but a sum or difference
      // fails without being worked out.
      return Within(p.FirstOperationCode, 0, 1) && Within(p.SecondOperationCode, 0, 1) &&
             p.ResultValue == Apply(SecondOperation(p), FirstStep(p), p.Operand3);
    });
    // 3 - 5 + 4 ends at 2 but passes through -2, so the first step is tested on its own. It has no
    // upper limit: 8000 + 5000 - 4000 is accepted up to 9999 because only the final 9000 is
    // bounded. The result may also fall below the lower end of the range, down to 0.
    table.Add(codes, "the ranges", [numbers = range](Slots p) {
      return In(p.Operand1, numbers) && In(p.Operand2, numbers) && In(p.Operand3, numbers) && FirstStep(p) >= 0 &&
             In(p.ResultValue, UpTo(numbers.High));
    });
  }
  // An addition has code 0 and a subtraction code 1, so the sum of the two codes counts the
  // subtractions. 5103a and 5103b are decimals and have their other promise in kDecimals.
  table.Add("1107 1205 1209 3107 3107a 3107b 3107c 3230 3230a 3230b 5103a 5103b", "only additions",
            [](Slots p) { return p.FirstOperationCode + p.SecondOperationCode == 0; });
  table.Add("1210a", "only subtractions", [](Slots p) { return p.FirstOperationCode + p.SecondOperationCode == 2; });
  table.Add("1108 1206 1210 2108 3108 3108a 3108b 3108c 3208a 3208b 4108", "at least one subtraction",
            [](Slots p) { return p.FirstOperationCode + p.SecondOperationCode > 0; });
  // The second step starts from the result of the first: in 24 + 13 - 8 it is 37 - 8 that borrows,
  // which the operands alone would not show.
  const auto steps_regroup = [](Slots p) {
    return Regroupings(FirstOperation(p), p.Operand1, p.Operand2) > 0 ||
           Regroupings(SecondOperation(p), FirstStep(p), p.Operand3) > 0;
  };
  table.Add("1205 1206 1209 1210 1210a 3219a", "nothing carries or borrows",
            [=](Slots p) { return !steps_regroup(p); });
  table.Add("2108 3219b", "a step carries or borrows", steps_regroup);
  // An addition must carry from the tens, hundreds and thousands, as 27850 + 35470 does with 120,
  // 1320 and 13320; its units are free. A subtraction only has to borrow in the units.
  table.Add("3219b", "the first step regroups", [](Slots p) {
    return Matches(FirstOperation(p) == Add ? "^^^?" : "^", FirstOperation(p), p.Operand1, p.Operand2);
  });
  // A first addition passes without a test, as the row above already asks that one of the two
  // steps regroups.
  table.Add("2108", "a first subtraction borrows",
            [](Slots p) { return FirstOperation(p) == Add || Matches("^", Subtract, p.Operand1, p.Operand2); });
  table.Add("3208a", "two four-digit numbers come first",
            [](Slots p) { return In(p.Operand1, k4) && In(p.Operand2, k4); });
});

const InvariantFamily kEquations([](InvariantTable& table) {
  // The captureless lambdas below turn into plain function pointers, with x from ResultValue and
  // a, b, c from the three operands. The inner lambda copies the kind and the pointer, which are
  // gone once add returns.
  const auto add = [&](const char* code, Whole kind, bool (*holds)(Whole x, Whole a, Whole b, Whole c)) {
    table.Add(code, "x solves the equation, within 100", [=](Slots p) {
      // Operand3 is left out of the minimum because the forms with two numbers do not use it; it
      // only has to keep to the limit of 100.
      return p.EquationKind == kind && holds(p.ResultValue, p.Operand1, p.Operand2, p.Operand3) &&
             std::min({p.ResultValue, p.Operand1, p.Operand2}) > 0 &&
             std::max({p.ResultValue, p.Operand1, p.Operand2, p.Operand3}) <= 100;
    });
  };
  add("FFX2101", 1, [](Whole x, Whole a, Whole b, Whole) { return x + a == b; });
  add("FFX2102", 1, [](Whole x, Whole a, Whole b, Whole c) { return x + a + b == c; });
  add("FFX2103", 2, [](Whole x, Whole a, Whole b, Whole) { return x - a == b; });
  // The unknown is the number taken away: with a = 50 and b = 20, x is 30.
  add("FFX2104", 3, [](Whole x, Whole a, Whole b, Whole) { return a - x == b; });
  add("FFX2201", 4, [](Whole x, Whole a, Whole b, Whole) { return x * a == b && Within(x, 2, 5); });
  // The division x : a = b is tested as a product, so it has to come out exactly: 24 : 4 = 6 holds
  // because 4 x 6 = 24. The next form asks for the divisor in the same way.
  add("FFX2202", 5, [](Whole x, Whole a, Whole b, Whole) { return x == a * b && Within(a, 2, 5); });
  add("FFX2301", 6, [](Whole x, Whole a, Whole b, Whole) { return a == x * b && Within(x, 2, 9); });
  // LayoutMode has as many values as there are terms, two here and three for FFX2102.
  table.Add("FFX2101", "x is one of two terms",
            [](Slots p) { return p.QuestionType == 1 && Within(p.LayoutMode, 1, 2); });
  table.Add("FFX2102", "x is one of three terms",
            [](Slots p) { return p.QuestionType == 3 && Within(p.LayoutMode, 1, 3); });
});

// Trimming must not change the number of places: 3.50, held as 350 with 2 places, would lose one
// and is refused, while 35 with 1 place passes. The mantissa starts at 1, so 0 is refused as well.
bool IsWellWritten(ScaledDecimal number, WholeRange places) {
  return Within(number.Mantissa, 1, kNineDigits) && In(number.Places, places) &&
         number.Trimmed().Places == number.Places;
}

// Bounds only the decimal places; how large the numbers may be is left to the soundness test given
// with the rows.
struct DecimalRow {
  const char* Codes;
  WholeRange FirstPlaces, SecondPlaces;
};

// The rows of one call share an operation and one soundness test, which is a function pointer and
// so cannot capture anything.
void AddDecimalRows(InvariantTable& table, Operation operation, bool (*sound)(Slots),
                    const std::vector<DecimalRow>& rows) {
  for (const DecimalRow& row : rows) {
    table.Add(row.Codes, "the operands have their places and no trailing zero", [=](Slots p) {
      return IsWellWritten(p.FirstDecimal(), row.FirstPlaces) && IsWellWritten(p.SecondDecimal(), row.SecondPlaces);
    });
    table.Add(row.Codes, "the result is sound",
              [=](Slots p) { return p.OperationCode == static_cast<Whole>(operation) && sound(p); });
  }
}

// Both numbers are brought to the larger number of places, as in written columns. 1234.5 and
// 0.12345 give 123450000 and fit; 12345.6 with the same partner would need ten digits. Testing the
// larger number covers the smaller.
bool FitNineColumns(Slots p) {
  const Whole places = std::max(p.Operand1Places, p.Operand2Places);
  return std::max(p.FirstDecimal(), p.SecondDecimal()).MantissaAt(places) <= kNineDigits;
}

// Multiplies back instead of dividing, so no rounding can hide an error: for 3 : 4 the slots hold
// 75 with 2 places, and 0.75 x 4 gives 3 again. At least one place is required, so 6 : 2 = 3
// fails.
bool DividesExactly(Slots p) {
  const ScaledDecimal quotient{p.ResultValue, p.ResultPlaces};
  return IsWellWritten(quotient, {1, 8}) && quotient * p.SecondDecimal() == p.FirstDecimal();
}

const InvariantFamily kDecimals([](InvariantTable& table) {
  constexpr WholeRange kWhole{0, 0};
  AddDecimalRows(table, Add, FitNineColumns, {{"5102a", {1, 2}, {1, 2}}, {"5102b", {1, 5}, {1, 5}}});
  // Strictly larger, so the difference is never 0.
  AddDecimalRows(table, Subtract, [](Slots p) { return FitNineColumns(p) && p.FirstDecimal() > p.SecondDecimal(); },
                 {{"5104 5104a 5104b 5104c", {1, 5}, {1, 5}}});
  AddDecimalRows(table, Multiply,
                 [](Slots p) {
                   // The power of ten may have no more zeros than the first number has places.
                   // 3.75 x 100 passes and gives 375, while 3.7 x 100 would need a zero written on
                   // and fails.
                   return p.Operand2 == Pow10(DigitCount(p.Operand2) - 1) &&
                          DigitCount(p.Operand2) - 1 <= p.Operand1Places;
                 },
                 {{"5105 5105a 5105b 5105c", k1, kWhole}});
  // The product of the mantissas is the mantissa of the result, and the places add up: 0.25 x 1.5
  // gives 25 x 15 = 375 with 3 places. Both have to keep to nine digits.
  AddDecimalRows(
      table, Multiply,
      [](Slots p) { return p.Operand1 * p.Operand2 <= kNineDigits && p.Operand1Places + p.Operand2Places <= 9; },
      {{"5106a 5106b 5106c 5106d", k1, kWhole},
       {"5107", k1, k1},
       {"5107a", {1, 1}, {1, 1}},
       {"5107b", {1, 2}, {1, 2}},
       {"5107c", {1, 3}, {1, 3}}});
  // The groups differ in which of dividend and divisor may have decimal places; the quotient has
  // some in all of them.
  AddDecimalRows(
      table, Divide, DividesExactly,
      {{"5108 5108a 5108b 5108c 51090 51091 51092 51093", k1, kWhole},
       {"51100 51101 51102 51103 5110a0 5110a1 5110a2 5110a3 5110b0 5110b1 5110b2 5110b3", kWhole, kWhole},
       {"51110 51111 51112 51113", kWhole, k1},
       {"51120 51121 51122 51123 5112a1 5112a2 5112a3 5112a4 5112b1 5112b2 5112b3 5112b4 5112c0 5112c1 5112c2 5112c3",
        k1, k1}});
  for (const auto& [codes, zeros] : {std::pair{"5105a 5108a", 1}, {"5105b 5108b", 2}, {"5105c 5108c", 3}}) {
    table.Add(codes, "by 10, 100 or 1000", [=](Slots p) { return p.Operand2 == Pow10(zeros); });
  }
  table.Add("5104a 5112a1 5112a2 5112a3 5112a4", "equally many places",
            [](Slots p) { return p.Operand1Places == p.Operand2Places; });
  table.Add("5104b 5112b1 5112b2 5112b3 5112b4", "the first has more places",
            [](Slots p) { return p.Operand1Places > p.Operand2Places; });
  table.Add("5104c 5112c0 5112c1 5112c2 5112c3", "the second has more places",
            [](Slots p) { return p.Operand1Places < p.Operand2Places; });
  // Both operands are whole numbers here, so comparing them is enough. Equal operands fit neither
  // this row nor the next.
  table.Add("5110a0 5110a1 5110a2 5110a3", "the quotient is above 1", [](Slots p) { return p.Operand1 > p.Operand2; });
  table.Add("5110b0 5110b1 5110b2 5110b3", "the quotient is below 1", [](Slots p) { return p.Operand1 < p.Operand2; });
  // Limits the digits and the places separately, so 0.1234 just passes and 0.12345 does not.
  table.Add("51091 51093 51101 51103 51111 51113 51121 51123", "the quotient is short",
            [](Slots p) { return p.ResultValue <= 9999 && p.ResultPlaces <= 4; });
  table.Add("5110a1", "the divisor is small", [](Slots p) { return p.Operand2 <= 750; });
  // Judges the three terms one by one and leaves the sum alone. Six digits at most are allowed in
  // a term, wherever the decimal point stands.
  table.Add("5103a 5103b", "three decimals", [](Slots p) {
    return std::ranges::all_of(std::array{p.FirstDecimal(), p.SecondDecimal(), p.ThirdDecimal()},
                               [](ScaledDecimal term) {
                                 return IsWellWritten(term, {1, 5}) && term.Mantissa <= 999'999;
                               });
  });
});

}  // namespace
}  // namespace quorvia
