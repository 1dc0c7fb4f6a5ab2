/*
 * Registers the generators of calculations with lengths, masses, areas and volumes, which are
 * added, subtracted, multiplied or divided. Four tables of rows tie a problem code to a kind of
 * measure, its units, a layout and the patterns that may draw its numbers.
 * AddMeasureCalculationCodes binds each row to MakeMeasureCalculation, which then needs only a
 * problem and a random source. That function lets a pattern draw the operands, works out the
 * answer from them and writes both into the problem.
 */
#include "generators/measures/measure_calculations.h"

#include "generators/measures/measure_patterns.h"

namespace quorvia {
namespace {

using enum MeasureKind;
using enum MeasureFactors::Bound;
using enum SmallProduct;
using Patterns = std::vector<MeasurePattern>;

// How the quantities of a row are written, and with it what becomes of NumberLimit: Regrouping
// sets it to 1, OneUnit and TwoUnits set it to 0.
enum class Layout {
  OneUnit,
  TwoUnits,
  Regrouping,  // two units, marked in NumberLimit as carrying or borrowing between them
  Unmarked     // two units that may or may not regroup; NumberLimit is left alone
};
using enum Layout;

// What the problems of one code are drawn from. Units and Choices must each hold at least one
// entry, since an item of both is drawn without a check.
struct CalculationRow {
  const char* Code;
  MeasureKind Kind;
  std::vector<Whole> Units;  // of two-unit quantities, the larger unit
  Layout Shape;
  Patterns Choices;  // each with the same chance
  // Reaches the problem as HectareLitreFlag; only some rows of Mass in unit 3 and of Area in unit
  // 5 set it.
  bool HectareLitre = false;
};

void MakeMeasureCalculation(const CalculationRow& row, Problem& problem, RandomSource& random) {
  // The unit is drawn before the pattern, and the pattern before its numbers. Another order would
  // give other problems for the same seed.
  const Whole unit = random.RandomItem(row.Units);
  // The pattern is told how many smaller units make a larger one for this kind, so that one
  // pattern can serve kinds with different ratios.
  const auto [sign, first, second, multiplier] = random.RandomItem(row.Choices)(random, UnitStepRatio(row.Kind));
  // The answer comes from the very unit, sign and operands that are stored below, so the two
  // cannot disagree.
  const TwoUnitNumber answer = OperateTwoUnitNumbers(row.Kind, unit, sign, first, second, multiplier);

  problem.ProblemKind = static_cast<Whole>(row.Kind);
  problem.UnitIndex = unit;
  problem.SetOperation(sign);
  problem.LayoutMode = row.Shape == OneUnit ? kInOneUnit : kInTwoUnits;
  // An Unmarked row keeps the NumberLimit that the problem came with. The mark follows the row's
  // layout, not the counts that were drawn.
  if (row.Shape != Unmarked) problem.NumberLimit = row.Shape == Regrouping ? 1 : 0;
  problem.HectareLitreFlag = row.HectareLitre ? 1 : 0;
  problem.SetQuantities(first, second);
  // Every pattern returns a multiplier, so this slot is written for sums and differences too.
  problem.QuestionType = multiplier;
  problem.AnswerBig = answer.Big;
  problem.AnswerSmall = answer.Small;
}

// Both ends are included: 3 and 6 give 3, 4, 5, 6. A lowest above the highest gives an empty list,
// which no row can draw from.
std::vector<Whole> UnitsFromTo(Whole lowest, Whole highest) {
  std::vector<Whole> units;
  for (Whole unit = lowest; unit <= highest; ++unit) units.push_back(unit);
  return units;
}

// The limit has to be at least 10, the low end of the range for subtractions.
Patterns AddOrSubtractWithin(Whole limit) { return {Adding(SumUpTo(limit)), Subtracting(TakenFrom({10, limit}))}; }

// Two units whose smaller counts are any digits, so that they may or may not regroup.
Patterns AddOrSubtractTwoUnits(Whole sum_limit, Whole minuend_limit) {
  // The two limits are separate because a carry from the smaller unit adds to the larger count:
  // with a ratio of 10, small counts 7 and 8 make 15, so a sum of 999 becomes 1000. Subtractions
  // that may borrow use TakenWithReserveFrom, those that never borrow use TakenFrom.
  return {Adding(SumUpTo(sum_limit), EachIn({1, 9})),
          Subtracting(TakenWithReserveFrom({10, minuend_limit}), EachIn({1, 9}))};
}

// Both operations share one set of factors; a row that needs different bounds for them, such as
// FTU3105, lists its two patterns itself.
Patterns MultiplyOrDivide(const MeasureFactors& factors) { return {Multiplying(factors), Dividing(factors)}; }

// FTU2203 stops the sum of its larger counts at 99, so that the 1 carried from the smaller unit
// ends at 100 at most.
std::vector<CalculationRow> Grades1And2Rows() {
  const MeasurePattern no_carry = Adding(TwoDigitsWithoutCarry);
  const MeasurePattern no_borrow = Subtracting(TwoDigitsWithoutBorrow);
  const MeasurePattern add_within_100 = Adding(SumUpTo(100));
  const MeasurePattern subtract_within_100 = Subtracting(TakenFrom({2, 100}));
  // For two-unit rows that must not regroup: 4 and 5 make 9, still below the 10 at which FTU2203
  // carries. The differences start from 9 at most for the same digits.
  const CountsRule small_sum = SumUpTo(9);
  const CountsRule small_difference = TakenFrom({2, 9});
  // The 10 bounds the count, not the product, so products go up to 5 times 10, which is 50.
  const MeasureFactors tables_to_5{{2, 5}, 10, OnCount};
  // Indexes 4 and 5 are left out. Only one-unit rows use this list; the two-unit rows name their
  // own units, as their index stands for the larger of the two.
  const std::vector<Whole> everyday_lengths{0, 1, 2, 3, 6};
  return {
      {"FTU1201", Length, {1}, OneUnit, {no_carry}},
      {"FTU1202", Length, {1}, OneUnit, {no_borrow}},
      {"1242", Length, {1}, OneUnit, {no_carry, no_borrow}},
      {"FTU2101", Length, {1, 2}, OneUnit, {no_carry, no_borrow}},
      {"FTU2102", Length, {1, 2}, OneUnit, {no_carry}},
      {"FTU2103", Length, {1, 2}, OneUnit, {no_borrow}},
      {"FTU2104",
       Length,
       {2},
       TwoUnits,
       {Adding(TwoDigitsWithoutCarry, small_sum), Subtracting(TwoDigitsWithoutBorrow, small_difference)}},
      {"FTU2107", Mass, {3}, OneUnit, {add_within_100, subtract_within_100}},
      {"FTU2108", Mass, {3}, OneUnit, {add_within_100}, true},
      {"FTU2109", Mass, {3}, OneUnit, {subtract_within_100}, true},
      {"FTU2110", Mass, {3}, OneUnit, {add_within_100, subtract_within_100}, true},
      {"FTU2201",
       Length,
       everyday_lengths,
       OneUnit,
       {add_within_100, Adding(ThreeDigitsWithoutCarry), Subtracting(TakenFrom({10, 100})),
        Subtracting(ThreeDigitsWithoutBorrow)}},
      {"FTU2202",
       Length,
       {1, 2, 3},
       TwoUnits,
       {Adding(SumUpTo(100), small_sum), Subtracting(TakenFrom({10, 100}), small_difference)}},
      {"FTU2203",
       Length,
       {1, 2, 3},
       Regrouping,
       {Adding(SumUpTo(99), CarryingCounts(10, 2)), Subtracting(TakenWithReserveFrom({10, 100}), BorrowingCounts(10))}},
      {"FTU2204", Length, everyday_lengths, OneUnit, {Multiplying(tables_to_5)}},
      {"FTU2205", Length, everyday_lengths, OneUnit, {Dividing(tables_to_5)}},
      {"FTU2206", Length, {1, 2, 3}, TwoUnits, MultiplyOrDivide({{2, 5}, 10, OnCount, StaysSmall})},
  };
}

// Where a one-unit row starts at index 0, its two-unit partner starts at 1, as FTU3111 and FTU3112
// do, because the index names the larger unit and a smaller one has to exist below it.
std::vector<CalculationRow> Grade3Rows() {
  const MeasureFactors tables_to_10{{2, 10}, 10, OnCount};
  // Shared by lengths and by the mass row FTU3119. Two-unit rows spell out their own factors,
  // since they must also say whether the smaller count may carry.
  const MeasureFactors within_1000{{2, 9}, 1000};
  return {
      {"FTU3101", Length, UnitsFromTo(3, 6), OneUnit, AddOrSubtractWithin(1000)},
      {"FTU3102", Length, UnitsFromTo(4, 6), Unmarked, AddOrSubtractTwoUnits(999, 999)},
      {"FTU3103", Length, UnitsFromTo(3, 6), OneUnit, {Multiplying(tables_to_10)}},
      {"FTU3104", Length, UnitsFromTo(3, 6), OneUnit, {Dividing(tables_to_10)}},
      {"FTU3105",
       Length,
       UnitsFromTo(3, 6),
       TwoUnits,
       {Multiplying({{2, 9}, 10, OnCount, StaysSmall}), Dividing({{2, 5}, 10, OnCount, StaysSmall})}},
      {"FTU3111", Length, UnitsFromTo(0, 6), OneUnit, AddOrSubtractWithin(1000)},
      {"FTU3112", Length, UnitsFromTo(1, 6), Regrouping, AddOrSubtractTwoUnits(999, 1000)},
      {"FTU3113", Length, UnitsFromTo(0, 6), OneUnit, {Multiplying(within_1000)}},
      {"FTU3114", Length, UnitsFromTo(0, 6), OneUnit, {Dividing(within_1000)}},
      {"FTU3115", Length, UnitsFromTo(1, 6), TwoUnits, MultiplyOrDivide({{2, 9}, 1000, OnProduct, StaysSmall})},
      {"FTU3116", Length, UnitsFromTo(1, 6), Regrouping, MultiplyOrDivide({{2, 9}, 999, OnProduct, Carries})},
      {"FTU3118", Mass, {0}, OneUnit, AddOrSubtractWithin(1000)},
      {"FTU3119", Mass, {0}, OneUnit, MultiplyOrDivide(within_1000)},
      {"FTU3201", Area, {1}, OneUnit, {Adding(SumUpTo(10'000, 10)), Subtracting(TakenFrom({100, 9999}, 10))}},
      {"FTU3202", Area, {1}, OneUnit, MultiplyOrDivide({{2, 9}, 10'000})},
  };
}

// Grade 4 practises the same calculations on the heavy units, the light units and all of them.
std::vector<CalculationRow> MassRows() {
  // These patterns are copied into the rows of all three groups of units, so a change to one
  // alters a code in each group.
  const Patterns sums = AddOrSubtractWithin(100'000);
  const Patterns two_unit_sums = AddOrSubtractTwoUnits(99'999, 100'000);
  const Patterns products = MultiplyOrDivide({{2, 9}, 100'000});
  const Patterns two_unit_products = MultiplyOrDivide({{2, 9}, 100'000, OnProduct, StaysSmall});
  // Serves FTU4116, which mixes both operations, and the later pairs of codes that practise
  // multiplying and dividing apart.
  const MeasureFactors carrying{{2, 9}, 99'999, OnProduct, Carries};
  return {
      {"FTU4111", Mass, UnitsFromTo(3, 6), OneUnit, sums},
      {"FTU4112", Mass, UnitsFromTo(4, 6), Unmarked, two_unit_sums},
      {"FTU4113", Mass, UnitsFromTo(3, 6), OneUnit, products},
      {"FTU4114", Mass, UnitsFromTo(4, 6), TwoUnits, two_unit_products},
      {"FTU4116", Mass, UnitsFromTo(4, 6), Regrouping, MultiplyOrDivide(carrying)},
      {"FTU4121", Mass, UnitsFromTo(0, 3), OneUnit, sums},
      {"FTU4122", Mass, UnitsFromTo(1, 3), Unmarked, two_unit_sums},
      {"FTU4123", Mass, UnitsFromTo(0, 3), OneUnit, products},
      {"FTU4124", Mass, UnitsFromTo(1, 3), TwoUnits, two_unit_products},
      {"FTU4125", Mass, UnitsFromTo(1, 3), Regrouping, {Multiplying(carrying)}},
      {"FTU4126", Mass, UnitsFromTo(1, 3), Regrouping, {Dividing(carrying)}},
      {"FTU4131", Mass, UnitsFromTo(0, 6), OneUnit, sums},
      {"FTU4132", Mass, UnitsFromTo(1, 6), Unmarked, two_unit_sums},
      {"FTU4133", Mass, UnitsFromTo(0, 6), OneUnit, products},
      {"FTU4134", Mass, UnitsFromTo(1, 6), TwoUnits, two_unit_products},
      {"FTU4135", Mass, UnitsFromTo(1, 6), Regrouping, {Multiplying(carrying)}},
      {"FTU4136", Mass, UnitsFromTo(1, 6), Regrouping, {Dividing(carrying)}},
  };
}

std::vector<CalculationRow> AreaAndVolumeRows() {
  // Here too the count is bounded, so a product may go far beyond 10'000, up to 99 times that.
  const MeasureFactors count_to_10000{{2, 99}, 10'000, OnCount};
  // The land patterns serve FTU4201 and FTU4202 in unit 6 and, with the flag set, FTU5111 and
  // FTU5112 in unit 5.
  const Patterns land_sums{Adding(SumUpTo(1'000'000, 10)), Subtracting(TakenFrom({10, 1'000'000}))};
  const Patterns land_products = MultiplyOrDivide({{2, 99}, 1'000'000});
  const Patterns sums = AddOrSubtractWithin(1'000'000);
  // AddOrSubtractTwoUnits would not do here: its small counts make 18 at most and never reach a
  // ratio of 100. With counts up to 99, 60 and 70 make 130, which carries 1 and leaves 30. The
  // range of the larger counts holds for each addend, so their sum may pass 100'000.
  const Patterns two_unit_sums{Adding(EachIn({1, 99'999}), EachIn({1, 99})),
                               Subtracting(TakenWithReserveFrom({10, 100'000}), EachIn({1, 99}))};
  const Patterns products = MultiplyOrDivide({{2, 99}, 100'000});
  const Patterns two_unit_products = MultiplyOrDivide({{2, 99}, 100'000, OnProduct, StaysSmall});
  return {
      {"FTU4101",
       Area,
       {1, 2, 3},
       OneUnit,
       {Adding(SumUpTo(1'000'000, WholeRange{10, 100'000})), Subtracting(TakenFrom({10, 100'000}))}},
      {"FTU4102",
       Area,
       {2, 3},
       Regrouping,
       {Adding(EachIn({1, 10'000}), CarryingCounts(100, 10)),
        Subtracting(TakenWithReserveFrom({10, 10'000}), BorrowingCounts(100))}},
      {"FTU4103", Area, {1, 2, 3}, OneUnit, {Multiplying(count_to_10000)}},
      {"FTU4104", Area, {1, 2, 3}, OneUnit, {Dividing(count_to_10000)}},
      {"FTU4105",
       Area,
       {2, 3},
       TwoUnits,
       {Multiplying({{2, 99}, 10'000, OnCount, StaysSmall}), Dividing({{2, 99}, 10'000, OnProduct, StaysSmall})}},
      {"FTU4201", Area, {6}, OneUnit, land_sums},
      {"FTU4202", Area, {6}, OneUnit, land_products},
      {"FTU5101", Area, UnitsFromTo(3, 6), OneUnit, sums},
      {"FTU5102", Area, UnitsFromTo(4, 6), Regrouping, two_unit_sums},
      {"FTU5103", Area, UnitsFromTo(3, 6), OneUnit, products},
      {"FTU5104", Area, UnitsFromTo(4, 6), TwoUnits, two_unit_products},
      {"FTU5105", Area, UnitsFromTo(4, 6), Regrouping, MultiplyOrDivide({{2, 99}, 99'999, OnProduct, Carries})},
      {"FTU5111", Area, {5}, OneUnit, land_sums, true},
      {"FTU5112", Area, {5}, OneUnit, land_products, true},
      {"FTU5115", Area, UnitsFromTo(0, 6), OneUnit, sums},
      {"FTU5116", Area, UnitsFromTo(1, 6), Regrouping, two_unit_sums},
      {"FTU5117", Area, UnitsFromTo(0, 6), OneUnit, products},
      {"FTU5118", Area, UnitsFromTo(1, 6), TwoUnits, two_unit_products},
      {"FTU5119", Area, UnitsFromTo(1, 6), Regrouping, MultiplyOrDivide({{2, 99}, 99'999, OnProduct, MostlyCarries})},
      {"FTU5201",
       Volume,
       UnitsFromTo(0, 3),
       OneUnit,
       {Adding(EachIn({1, 9999})), Subtracting(TakenFrom({10, 10'000}))}},
      {"FTU5202", Volume, UnitsFromTo(0, 3), OneUnit, MultiplyOrDivide({{2, 999}, 1'000'000})},
  };
}

}  // namespace

// No code occurs twice in the four tables; a new row needs a code of its own.
void AddMeasureCalculationCodes(CodeTable& table) {
  for (const auto& rows : {Grades1And2Rows(), Grade3Rows(), MassRows(), AreaAndVolumeRows()}) {
    // The row is copied into the bound function, which has to outlive the tables: they are gone
    // when the loop ends.
    for (const CalculationRow& row : rows) table.Add(row.Code, std::bind_front(MakeMeasureCalculation, row));
  }
}

}  // namespace quorvia
