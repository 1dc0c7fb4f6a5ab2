/*
 * Builds makers for small sums and differences and enters them in the code table. A maker keeps
 * its limits by value and draws when it is called, taking the second operand from what the first
 * leaves, so no draw has to be thrown away. Codes entered through AddCalculation pass on the
 * result with the operands, while those entered through AddOperands pass on the operands alone.
 * Two generators fill the Problem themselves: one varies its operation, the other has three terms.
 * Codes that differ in one units digit come from a table of families.
 */
#include "generators/calculation/add_sub_drills.h"

#include "generators/calculation/columns.h"

namespace quorvia {
namespace {

using namespace column_rules;
using enum Operation;

// Terms of at least `least`, counted in ones or in tens.
CalculationMaker SumsWithin(Whole limit, Whole least, Whole unit = 1) {
  // Stopping the first term at `limit - least` leaves the second a range that is never empty. With
  // limit 9, least 1 and unit 10, a first draw of 8 gives 80 and leaves just 10 for the second.
  return [=](RandomSource& random) {
    const Whole first = random.RandomBetween(least, limit - least);
    return Sum(unit * first, unit * random.RandomBetween(least, limit - first));
  };
}

// The subtrahend and the difference are at least `least`.
// A number is never taken from itself, which leaves nothing to work out.
CalculationMaker DifferencesWithin(Whole limit, Whole least, Whole unit = 1) {
  // Starting the minuend at `least + 1` and taking at least 1 from the upper bound keeps the two
  // numbers apart even when `least` is 0. With limit 6 and least 0, a minuend of 1 can only lose
  // 0, and a minuend of 6 loses 0 to 5.
  return [=](RandomSource& random) {
    const Whole minuend = random.RandomBetween(least + 1, limit);
    return Difference(unit * minuend, unit * random.RandomBetween(least, minuend - std::max<Whole>(least, 1)));
  };
}

// Neither term is 0, so `sum` must be at least 2.
CalculationMaker PairsMaking(Whole sum) {
  return [=](RandomSource& random) {
    const Whole first = random.RandomBetween(1, sum - 1);
    return Sum(first, sum - first);
  };
}

// A column rule that allows one lower digit, the upper one itself, so the column comes to 0: 17 -
// 7 = 10.
WholeRange SameDigit(Whole upper) { return {upper, upper}; }

// The coin decides the side on which the 0 stands; 0 + 0 can occur.
Calculation MakeAddP1124(RandomSource& random) {
  const Whole term = random.RandomBetween(0, 5);
  return random.Heads() ? Sum(term, 0) : Sum(0, term);
}

Calculation MakeSubP1125(RandomSource& random) { return Difference(random.RandomBetween(0, 5), 0); }

Calculation MakeSubP128(RandomSource& random) {
  const Whole units = random.RandomBetween(0, 9);
  // From 2 units up, the subtrahend stays below the units, so the difference is 11 to 18. For 0
  // and 1 the range 1 to `units - 1` would be empty; they give 10 - 0 and 11 - 1.
  return Difference(10 + units, units < 2 ? units : random.RandomBetween(1, units - 1));
}

Calculation MakeSubP2188(RandomSource& random) { return Difference(100, random.RandomBetween(1, 99)); }

void MakeAddSubP1218(Problem& problem, RandomSource& random) {
  // AddCalculation ties a code to one operation, so a code that mixes two sets the operation here,
  // on each draw.
  const Operation operation = random.RandomItem({Add, Subtract});
  const Calculation tens = (operation == Add ? SumsWithin(9, 1, 10) : DifferencesWithin(9, 1, 10))(random);
  problem.SetOperation(operation);
  problem.Operand1 = tens.Operand1;
  problem.Operand2 = tens.Operand2;
}

void MakeAddP2153(Problem& problem, RandomSource& random) {
  problem.SetOperation(Add);
  problem.Operand1 = random.RandomBetween(1, 98);
  // Stopping at 99 less the first term keeps the third at 1 or more: after 98 the others are 1 and
  // 1.
  problem.Operand2 = random.RandomBetween(1, 99 - problem.Operand1);
  problem.Operand3 = 100 - problem.Operand1 - problem.Operand2;
}

// A family in which the units carry or borrow. Its codes but the last each fix the first number's units digit (9 down
// to 1 in sums, 1 up to 8 in differences); the last draws that digit.
struct FixedUnitsFamily {
  // Separated by single spaces. Their number matters, since a code's position sets its units
  // digit: ten codes for sums, nine for differences.
  const char* Codes;
  Operation Kind;
  WholeRange Tens;
  // Takes the first number's tens digit and gives the range for the second number's.
  ColumnRule SecondTens;
};

constexpr FixedUnitsFamily kFixedUnitsFamilies[] = {
    {"P2155 P2156 P2157 P2158 P2159 P2160 P2161 P2162 P2163 P2164", Add, {0, 0}, Blank},
    {"P2166 P2167 P2168 P2169 P2170 P2171 P2172 P2173 P2174 P2175", Add, {1, 8}, Blank},
    {"P2177 P2178 P2179 P2180 P2181 P2182 P2183 P2184 P2185 P2186", Add, {1, 8}, StopsCarry},
    {"P2190 P2191 P2192 P2193 P2194 P2195 P2196 P2197 P2198", Subtract, {1, 1}, Blank},
    {"P21100 P21101 P21102 P21103 P21104 P21105 P21106 P21107 P21108", Subtract, {1, 9}, Blank},
    {"P21110 P21111 P21112 P21113 P21114 P21115 P21116 P21117 P21118", Subtract, {1, 9}, StopsBorrow},
};

// The lambda holds its own copy of the family. The tens are drawn first because the rule for the
// second number's tens depends on them; the second units depend on `units` alone.
CalculationMaker WithUnits(const FixedUnitsFamily& family, Whole units) {
  return [=](RandomSource& random) {
    const Whole tens = family.Tens.Draw(random);
    const Whole second_units = (family.Kind == Add ? Carries : Borrows)(units).Draw(random);
    const Whole second = 10 * family.SecondTens(tens).Draw(random) + second_units;
    return (family.Kind == Add ? Sum : Difference)(10 * tens + units, second);
  };
}

void AddFixedUnitsCodes(CodeTable& table, const FixedUnitsFamily& family, SourcePlace where) {
  const QStringList codes = QString(family.Codes).split(u' ');
  CalculationVariants variants;
  for (int step = 0; step < codes.size() - 1; ++step) {
    variants.push_back(WithUnits(family, family.Kind == Add ? 9 - step : 1 + step));
  }
  // OneOf receives a copy of the list as it stands before this push, so the mixture holds the
  // fixed digits and not itself. It lands at the index of the last code.
  variants.push_back(OneOf(variants));
  for (int index = 0; index < codes.size(); ++index)
    AddOperands(table, codes[index], family.Kind, variants[index], where);
}

}  // namespace

void AddAddSubDrillCodes(CodeTable& table) {
  const struct {
    const char* SumCode;
    const char* DifferenceCode;
    Whole Limit, Least, Unit;
  } ranges[] = {{"P1112", "P1113", 3, 1, 1}, {"P1117", "P1118", 4, 1, 1}, {"P1122", "P1123", 5, 1, 1},
                {"P1132", "P1133", 6, 0, 1}, {"P1135", "P1136", 7, 0, 1}, {"P1138", "P1139", 8, 0, 1},
                {"P1141", "P1142", 9, 0, 1}, {"P1216", "P1217", 9, 1, 10}};
  // Each row serves a sum code and a difference code with the same bounds. A Least of 0 lets a
  // term be 0, and a Unit of 10 turns the limit 9 into 90.
  for (const auto& row : ranges) {
    AddCalculation(table, row.SumCode, Add, SumsWithin(row.Limit, row.Least, row.Unit));
    AddCalculation(table, row.DifferenceCode, Subtract, DifferencesWithin(row.Limit, row.Least, row.Unit));
  }
  AddCalculation(table, "P1124", Add, MakeAddP1124);
  AddCalculation(table, "P1125", Subtract, MakeSubP1125);
  table.Add("P1218", MakeAddSubP1218);

  constexpr DigitColumn kOneTen{{1, 1}, Blank};
  AddCalculation(table, "P127", Add, SumsLike({kOneTen, {{0, 8}, NoCarry}}));
  AddCalculation(table, "P128", Subtract, MakeSubP128);
  AddCalculation(table, "P129", Subtract, DifferencesLike({kOneTen, {{1, 9}, SameDigit}}));
  AddCalculation(table, "P1219", Add, SumsLike({kUpperOnly, {{0, 8}, NoCarry}}));
  AddCalculation(table, "P1220", Subtract, DifferencesLike({kUpperOnly, {{1, 9}, SameDigit}}));
  AddCalculation(table, "P1221", Subtract, DifferencesLike({kUpperOnly, {{2, 9}, StopsBorrow}}));

  AddOperands(table, "P2151", Add, PairsMaking(10));
  AddOperands(table, "P2152", Add, PairsMaking(100));
  table.Add("P2153", MakeAddP2153);
  AddOperands(table, "P2188", Subtract, MakeSubP2188);
  for (const FixedUnitsFamily& family : kFixedUnitsFamilies) AddFixedUnitsCodes(table, family, SourcePlace::current());
}

}  // namespace quorvia
