#include "generators/calculation/add_sub_drills.h"

#include "generators/calculation/columns.h"

namespace quorvia {
namespace {

using namespace column_rules;
using enum Operation;

// Terms of at least `least`, counted in ones or in tens.
CalculationMaker SumsWithin(Whole limit, Whole least, Whole unit = 1) {
  return [=](RandomSource& random) {
    const Whole first = random.RandomBetween(least, limit - least);
    return Sum(unit * first, unit * random.RandomBetween(least, limit - first));
  };
}

// The subtrahend and the difference are at least `least`.
CalculationMaker DifferencesWithin(Whole limit, Whole least, Whole unit = 1) {
  return [=](RandomSource& random) {
    const Whole minuend = random.RandomBetween(least + 1, limit);
    return Difference(unit * minuend, unit * random.RandomBetween(least, minuend - least));
  };
}

CalculationMaker PairsMaking(Whole sum) {
  return [=](RandomSource& random) {
    const Whole first = random.RandomBetween(1, sum - 1);
    return Sum(first, sum - first);
  };
}

WholeRange SameDigit(Whole upper) { return {upper, upper}; }

Calculation MakeAddP1124(RandomSource& random) {
  const Whole term = random.RandomBetween(0, 5);
  return random.Heads() ? Sum(term, 0) : Sum(0, term);
}

Calculation MakeSubP1125(RandomSource& random) { return Difference(random.RandomBetween(0, 5), 0); }

Calculation MakeSubP128(RandomSource& random) {
  const Whole units = random.RandomBetween(0, 9);
  return Difference(10 + units, units < 2 ? units : random.RandomBetween(1, units - 1));
}

Calculation MakeSubP2188(RandomSource& random) { return Difference(100, random.RandomBetween(1, 99)); }

void MakeAddSubP1218(Problem& problem, RandomSource& random) {
  const Operation operation = random.RandomItem({Add, Subtract});
  const Calculation tens = (operation == Add ? SumsWithin(9, 1, 10) : DifferencesWithin(9, 1, 10))(random);
  problem.SetOperation(operation);
  problem.Operand1 = tens.Operand1;
  problem.Operand2 = tens.Operand2;
}

void MakeAddP2153(Problem& problem, RandomSource& random) {
  problem.SetOperation(Add);
  problem.Operand1 = random.RandomBetween(1, 98);
  problem.Operand2 = random.RandomBetween(1, 99 - problem.Operand1);
  problem.Operand3 = 100 - problem.Operand1 - problem.Operand2;
}

// A family in which the units carry or borrow. Its consecutive codes each fix the first number's units digit (9 down
// to 1 in sums, 1 up to 8 in differences); the code after them draws that digit.
struct FixedUnitsFamily {
  int FirstCode;
  Operation Kind;
  WholeRange Tens;
  ColumnRule SecondTens;
};

constexpr FixedUnitsFamily kFixedUnitsFamilies[] = {
    {2155, Add, {0, 0}, Blank},      {2166, Add, {1, 8}, Blank},       {2177, Add, {1, 8}, StopsCarry},
    {2190, Subtract, {1, 1}, Blank}, {21100, Subtract, {1, 9}, Blank}, {21110, Subtract, {1, 9}, StopsBorrow},
};

CalculationMaker WithUnits(const FixedUnitsFamily& family, Whole units) {
  return [=](RandomSource& random) {
    const Whole tens = family.Tens.Draw(random);
    const Whole second_units = (family.Kind == Add ? Carries : Borrows)(units).Draw(random);
    const Whole second = 10 * family.SecondTens(tens).Draw(random) + second_units;
    return (family.Kind == Add ? Sum : Difference)(10 * tens + units, second);
  };
}

void AddFixedUnitsCodes(CodeTable& table, const FixedUnitsFamily& family) {
  CalculationVariants variants;
  for (int step = 0; step < (family.Kind == Add ? 9 : 8); ++step) {
    variants.push_back(WithUnits(family, family.Kind == Add ? 9 - step : 1 + step));
  }
  variants.push_back(OneOf(variants));
  int code = family.FirstCode;
  for (const CalculationMaker& make : variants) AddOperands(table, QString("P%1").arg(code++), family.Kind, make);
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
  for (const FixedUnitsFamily& family : kFixedUnitsFamilies) AddFixedUnitsCodes(table, family);
}

}  // namespace quorvia
