/*
 * Draws two measures of one kind for the pupil to compare. Tables for length, mass and area give
 * each code a rule that draws two units and a list of count ranges indexed by how many steps apart
 * those units are. One function turns a row into a Problem, and the last function enters the rows
 * in the code table. A row's rule and its lists must agree: a distance that the rule can draw but
 * the list lacks makes at() throw.
 */
#include "generators/measures/measure_comparisons.h"

#include "generators/measures/unit_pairs.h"
#include "generators/measures/units.h"
#include "generators/whole_range.h"

namespace quorvia {
namespace {

using enum MeasureKind;

// The two-unit forms need two different units, since the smaller count runs up to one less than
// the conversion factor, which is 1 for equal units. OftenEqual copies a bare count, so it belongs
// with rules that give both sides the same unit.
enum class Form {
  WholeCounts,
  OftenEqual,         // whole counts; one time in four the second is a copy of the first
  LargerHasTwoUnits,  // the quantity of the larger unit also has a count of the smaller
  SmallerHasTwoUnits  // the two-unit quantity stands on the side of the smaller unit
};
using enum Form;

// Leading is the two-unit quantity where there is one, and otherwise the quantity of the larger unit.
struct CountRanges {
  WholeRange Leading;
  WholeRange Other;
};
// For units that are 0, 1, 2 and 3 steps apart.
using CountsByDistance = std::vector<CountRanges>;

// Holds the place of a distance that the row's unit rule cannot draw, so that later entries keep
// their index.
constexpr CountRanges kNever;
constexpr CountRanges Both(Whole low, Whole high) { return {{low, high}, {low, high}}; }

struct ComparisonRow {
  const char* Code;
  MeasureKind Kind;
  Form Written;
  UnitPairRule FirstAndSecond;
  CountsByDistance Counts;
  // If this is empty, Counts serves both orders of the units.
  CountsByDistance CountsIfSecondIsLarger = {};  // where they differ
  bool HectareLitre = false;
};

void MakeMeasureComparison(const ComparisonRow& row, Problem& problem, RandomSource& random) {
  const UnitPair units = row.FirstAndSecond(random);
  const bool second_is_larger = units.Second > units.First;
  const bool own_counts = second_is_larger && !row.CountsIfSecondIsLarger.empty();
  const CountRanges& ranges = (own_counts ? row.CountsIfSecondIsLarger : row.Counts).at(units.Distance());
  const bool two_units = row.Written == LargerHasTwoUnits || row.Written == SmallerHasTwoUnits;

  TwoUnitNumber first{ranges.Leading.Draw(random)};
  // The smaller count is never 0 and never fills a larger unit: for lengths two steps apart it is
  // 1 to 99.
  if (two_units) first.Small = random.RandomBetween(1, ConversionFactor(row.Kind, units.First, units.Second) - 1);
  // The chance is drawn only for OftenEqual rows. Independent draws can also coincide, so equal
  // pairs come slightly more often than one time in four.
  const bool equal = row.Written == OftenEqual && random.RandomBetween(1, 4) == 1;
  const Whole other = equal ? first.Big : ranges.Other.Draw(random);
  // Against an amount in two units stands a count of the smaller unit, as 35 cm against 3 dm 5 cm.
  TwoUnitNumber second = two_units ? TwoUnitNumber{0, other} : TwoUnitNumber{other};
  // Until the swap, first is the leading quantity, whichever side it belongs on. With
  // SmallerHasTwoUnits, units 2 and 1, and draws of 3, 5 and 35, it is {3, 5} against {0, 35}; the
  // second unit is the smaller, so they swap and the two-unit quantity ends up second.
  const bool second_leads = row.Written == SmallerHasTwoUnits ? !second_is_larger : second_is_larger;
  if (second_leads) std::swap(first, second);

  problem.ProblemVariant = static_cast<Whole>(row.Kind);
  problem.ProblemMode = two_units ? kComparesTwoUnits : kComparesOneUnit;
  problem.HectareLitreFlag = row.HectareLitre ? 1 : 0;
  problem.UnitIndex = units.First;
  problem.ProblemOption = units.Second;
  problem.SetQuantities(first, second);
}

std::vector<ComparisonRow> LengthRows() {
  const UnitPairRule cm_and_dm = EitherWay(Units({1}, {2}));
  return {
      {"1243", Length, WholeCounts, SameUnit({1}), {Both(1, 100)}},
      {"FSU2101", Length, WholeCounts, SameUnit({2}), {Both(1, 100)}},
      {"FSU2102", Length, WholeCounts, cm_and_dm, {kNever, {{10, 100}, {1, 10}}}},
      {"FSU2103", Length, SmallerHasTwoUnits, cm_and_dm, {kNever, {{1, 9}, {10, 100}}}},
      {"FSU2201",
       Length,
       WholeCounts,
       UnitsByOneOf({SameUnit({0, 1, 2, 3, 6, 6, 6}), AnyUnits(0, 3)}),
       {Both(100, 1000), {{1, 100}, {10, 1000}}, {{1, 10}, {100, 1000}}, {{1, 9}, {100, 1000}}}},
      {"FSU2202",
       Length,
       LargerHasTwoUnits,
       DifferentUnits(0, 3),
       {kNever, {{1, 99}, {10, 1000}}, {{1, 9}, {100, 1000}}, {{1, 9}, {100, 1000}}},
       {kNever, {{1, 99}, {10, 1000}}, {{1, 9}, {10, 1000}}, {{1, 9}, {100, 1000}}}},
      {"FSU3101",
       Length,
       WholeCounts,
       AnyUnits(0, 6),
       {Both(10, 1000), {{1, 100}, {10, 1000}}, {{1, 10}, {10, 1000}}, {{1, 9}, {10, 1000}}}},
      {"FSU3102",
       Length,
       LargerHasTwoUnits,
       DifferentUnits(0, 6),
       {kNever, {{1, 99}, {10, 1000}}, {{1, 9}, {10, 1000}}, {{1, 9}, {10, 1000}}}},
  };
}

std::vector<ComparisonRow> MassRows() {
  // For different units both ranges span the same masses: two steps apart the factor is 100, and 1
  // to 1000 corresponds to 100 to 100'000.
  const CountsByDistance counts{
      Both(1, 10'000), {{1, 10'000}, {10, 100'000}}, {{1, 1000}, {100, 100'000}}, {{1, 100}, {1000, 100'000}}};
  return {
      {"FSU2106", Mass, OftenEqual, SameUnit({3}), {Both(1, 100)}},
      {"FSU2107", Mass, OftenEqual, SameUnit({3}), {Both(1, 100)}, {}, true},
      {"FSU3105", Mass, WholeCounts, SameUnit({0}), {Both(1, 999)}},
      {"FSU3106", Mass, WholeCounts, EitherWay(Units({0}, {3})), {kNever, kNever, kNever, {{1, 10}, {100, 1000}}}},
      {"FSU4104", Mass, WholeCounts, SameUnit({3, 4, 5, 6}), counts},
      {"FSU4105", Mass, WholeCounts, DifferentUnits(3, 6), counts},
      {"FSU4106", Mass, LargerHasTwoUnits, DifferentUnits(3, 6), counts},
      {"FSU4108", Mass, WholeCounts, AnyUnits(0, 3), CountsByDistance(4, Both(1, 10'000))},
      {"FSU4109", Mass, WholeCounts, DifferentUnits(0, 3), counts},
      {"FSU4110", Mass, LargerHasTwoUnits, DifferentUnits(0, 3), counts},
      {"FSU4111", Mass, WholeCounts, SameUnit({0, 1, 2, 3, 4, 5, 6}), counts},
      {"FSU4112", Mass, WholeCounts, DifferentUnits(0, 6), counts},
      {"FSU4113", Mass, LargerHasTwoUnits, DifferentUnits(0, 6), counts},
  };
}

std::vector<ComparisonRow> AreaRows() {
  const CountRanges one_step{{1, 1000}, {100, 100'000}};
  // Here the spans differ: one larger unit is 10'000 smaller ones, so a leading count above 10
  // always exceeds the other side.
  const CountRanges two_steps{{1, 100}, {10'000, 100'000}};
  const CountRanges three_steps{{1, 10}, {1'000'000, 10'000'000}};
  return {
      {"FSU4101",
       Area,
       WholeCounts,
       AnyUnits(1, 3),
       {Both(1, 10'000), {{1, 1000}, {1, 10'000}}, two_steps},
       {kNever, one_step, two_steps}},
      {"FSU4102", Area, LargerHasTwoUnits, DifferentUnits(1, 3), {kNever, one_step, {{1, 10}, {10'000, 100'000}}}},
      {"FSU5101",
       Area,
       WholeCounts,
       EitherWay(Units({5}, {3, 4, 5, 6})),
       {Both(1, 1000), one_step, {{1, 100}, {100, 100'000}}},
       {},
       true},
      {"FSU5104", Area, WholeCounts, AnyUnits(0, 6), {Both(1, 1000), one_step, two_steps, three_steps}},
      {"FSU5105",
       Area,
       LargerHasTwoUnits,
       DifferentUnits(0, 6),
       {kNever, {{1, 1000}, {100, 1'000'000}}, two_steps, three_steps}},
  };
}

}  // namespace

void AddMeasureComparisonCodes(CodeTable& table) {
  for (const auto& rows : {LengthRows(), MassRows(), AreaRows()}) {
    // bind_front keeps its own copy of the row, because these tables are gone once the loop ends.
    for (const ComparisonRow& row : rows) table.Add(row.Code, std::bind_front(MakeMeasureComparison, row));
  }
}

}  // namespace quorvia
