/*
 * Draws equations that state one measure in two units. A table row supplies the units, the way the
 * larger unit's side is written and the limits on its count; DrawConversion then works out both
 * sides from the larger unit, whichever side it will stand on. MakeMeasureConversion puts them in
 * the order that the unit rule drew and fills the Problem. The two units must differ, and the
 * limits must reach as far as the rule's greatest distance.
 */
#include "generators/measures/measure_conversions.h"

#include "generators/measures/unit_pairs.h"
#include "generators/measures/units.h"
#include "generators/whole_range.h"

namespace quorvia {
namespace {

using enum MeasureKind;

// How the side of the larger unit is written; the other side is always one whole number.
enum class Form {
  WholeCount,
  Decimal,
  TwoUnits,
  WholeOrTwoUnits,  // with an even chance
};
using enum Form;

struct ConversionRow {
  const char* Code;
  MeasureKind Kind;
  Form Written;
  UnitPairRule FromAndTo;
  // For Decimal rows this limits the digits before the decimal point is placed, not the value.
  std::vector<Whole> CountLimits;            // in the larger unit, for units that are 1, 2, ... steps apart
  std::vector<WholeRange> SmallCounts = {};  // of a two-unit quantity, likewise; by default all that are above 0
  bool Hectare = false;
};

// One side of the equation.
struct Side {
  ScaledDecimal Count;
  Whole SmallCount = 0;
};

struct Conversion {
  Whole Layout = 0;  // as in ProblemOption
  Side InLargerUnit;
  Side InSmallerUnit;
};

// Drawing on the larger unit's side and multiplying keeps the smaller unit's side whole without
// any rounding.
Conversion DrawConversion(const ConversionRow& row, UnitPair units, RandomSource& random) {
  const Whole factor = ConversionFactor(row.Kind, units.First, units.Second);
  // Lists start at one step apart, so equal units would give column -1 and make at() throw.
  const Whole column = units.Distance() - 1;
  const Whole count = random.RandomBetween(1, row.CountLimits.at(column));
  if (row.Written == Decimal) {
    // No more places than the factor has zeros, so that the other side is whole.
    const Whole places = random.RandomBetween(1, CountTrailingZeros(factor));
    // A count of 1234 with two places is 12.34; at a factor of 1000 the other side is 1234 * 1000
    // / 100 = 12'340. Multiplying before dividing keeps this exact.
    return {kConvertsDecimal, {.Count = {count, places}}, {{count * factor / Pow10(places)}}};
  }
  // Heads is drawn only for WholeOrTwoUnits rows; tails falls through to the two-unit form.
  if (row.Written == WholeCount || (row.Written == WholeOrTwoUnits && random.Heads())) {
    return {kConvertsWholeCount, {{count}}, {{count * factor}}};
  }
  // Explicit ranges must stay below the factor, or the smaller count would hold a whole larger
  // unit. With a factor of 1000, counts of 4 and 7 give 4007 on the other side.
  const WholeRange small_counts = row.SmallCounts.empty() ? WholeRange{1, factor - 1} : row.SmallCounts.at(column);
  const Whole small = small_counts.Draw(random);
  return {kConvertsTwoUnits, {.Count = {count}, .SmallCount = small}, {{count * factor + small}}};
}

void MakeMeasureConversion(const ConversionRow& row, Problem& problem, RandomSource& random) {
  const UnitPair units = row.FromAndTo(random);
  const Conversion conversion = DrawConversion(row, units, random);
  // Only the placing depends on direction: units 1 and 2 put the smaller unit's side first, units
  // 2 and 1 the larger's.
  const Side& from = units.FirstIsLarger() ? conversion.InLargerUnit : conversion.InSmallerUnit;
  const Side& to = units.FirstIsLarger() ? conversion.InSmallerUnit : conversion.InLargerUnit;

  problem.ProblemVariant = static_cast<Whole>(row.Kind);
  problem.ProblemOption = conversion.Layout;
  problem.HectareLitreFlag = row.Hectare ? 1 : 0;
  problem.FromUnitIndex = units.First;
  problem.SetFirstDecimal(from.Count);
  // The side of the smaller unit has 0 here. FCU2103 and FCU2104 can draw 0 on the larger side
  // too, so the layout in ProblemOption, not this count, tells whether two units are written.
  problem.ResultValue = from.SmallCount;
  problem.ToUnitIndex = units.Second;
  problem.SetSecondDecimal(to.Count);
  problem.Operand3 = to.SmallCount;
}

std::vector<ConversionRow> LengthRows() {
  const UnitPairRule metres = Units({3}, {1, 2});
  // These pairs are three steps apart, where the limit in FCU2201 is 1, so they give only 1 =
  // 1000. FCU2203 likewise varies nothing but the direction.
  const UnitPairRule thousands = UnitsByOneOf({Units({3}, {0}), Units({6}, {3})});
  return {
      {"FCU2101", Length, WholeCount, Units({2}, {1}), {10}},
      {"FCU2102", Length, WholeCount, Units({1}, {2}), {10}},
      {"FCU2103", Length, TwoUnits, Units({2}, {1}), {9}, {{0, 9}}},
      {"FCU2104", Length, TwoUnits, Units({1}, {2}), {9}, {{0, 9}}},
      {"FCU2201", Length, WholeCount, UnitsByOneOf({metres, Swapped(metres), thousands}), {100, 10, 1}},
      {"FCU2202", Length, WholeCount, EitherWay(Units({0}, {1, 2, 3})), {100, 10, 1}},
      {"FCU2203", Length, WholeCount, EitherWay(Units({3}, {6})), {100, 10, 1}},
      {"FCU3101", Length, WholeCount, UnitsByOneOf({Units({4}, {1, 2, 3}), Units({5, 6}, {4})}), {100, 10, 9}},
      {"FCU3102", Length, WholeCount, EitherWay(Units({5}, {2, 3, 4, 6})), {100, 10, 9}},
      {"FCU3103", Length, WholeCount, DifferentUnits(0, 6), {100, 10, 9}},
      {"FCU3104", Length, TwoUnits, DifferentUnits(0, 6), {99, 9, 9}},
  };
}

std::vector<ConversionRow> MassRows() {
  // Every limit times its factor is 100'000: 10'000 * 10, 1000 * 100 and 100 * 1000.
  const std::vector<Whole> limits{10'000, 1000, 100};
  return {
      {"FCU4104", Mass, WholeCount, RisingUnits(3, 6), limits},
      {"FCU4105", Mass, WholeCount, Swapped(RisingUnits(3, 6)), limits},
      {"FCU4106", Mass, TwoUnits, RisingUnits(3, 6), limits},
      {"FCU4107", Mass, TwoUnits, Swapped(RisingUnits(3, 6)), limits},
      {"FCU4111", Mass, WholeCount, DifferentUnits(0, 3), limits},
      {"FCU4112", Mass, TwoUnits, DifferentUnits(0, 3), limits},
      {"FCU4114", Mass, WholeCount, DifferentUnits(0, 6), limits},
      {"FCU4115", Mass, TwoUnits, DifferentUnits(0, 6), limits},
  };
}

std::vector<ConversionRow> AreaRows() {
  const UnitPairRule kilometres = Units({6}, {2, 3});
  const UnitPairRule grade_4_units = UnitsByOneOf({kilometres, Swapped(kilometres), DifferentUnits(1, 3)});
  // Units 6 and 2 are four steps apart, beyond the reach of DifferentUnits, which is why the lists
  // for these rows have a fourth entry. Its factor is 100'000'000, so the equation runs up to
  // 1'000'000'000 before any smaller count is added.
  const std::vector<Whole> grade_4_limits{1'000'000, 10'000, 100, 10};
  // Unit 6 is listed twice and so makes up half of the draws.
  const UnitPairRule hectares = Units({5}, {3, 4, 6, 6});
  const std::vector<Whole> limits{1'000'000, 1000, 10};
  return {
      {"FCU4101", Area, WholeCount, DifferentUnits(1, 3), {10'000, 100}},
      {"FCU4102", Area, TwoUnits, DifferentUnits(1, 3), {10'000, 100}},
      {"FCU4201", Area, WholeCount, grade_4_units, grade_4_limits},
      {"FCU4202", Area, TwoUnits, grade_4_units, grade_4_limits, {{1, 99}, {1, 9999}, {1, 99'999}, {1, 9'999'999}}},
      {"FCU5101", Area, WholeOrTwoUnits, Units({4}, {1, 2, 3, 3, 5, 6}), limits},
      {"FCU5102", Area, WholeOrTwoUnits, Units({5}, {2, 3, 4, 4, 6}), limits},
      {"FCU5103", Area, WholeOrTwoUnits, EitherWay(Units({0}, {1, 2, 3})), limits},
      {"FCU5109", Area, WholeCount, hectares, {1000, 1000}, {}, true},
      {"FCU5110", Area, WholeCount, Swapped(hectares), {1000, 1000}, {}, true},
      {"FCU5114", Area, WholeCount, DifferentUnits(0, 6), limits},
      {"FCU5115", Area, TwoUnits, DifferentUnits(0, 6), limits},
  };
}

std::vector<ConversionRow> VolumeRows() {
  // Two limits are enough, as units 1 to 3 are at most two steps apart.
  const std::vector<Whole> limits{1000, 100};
  return {
      {"FCU5201", Volume, WholeCount, Units({2, 3}, {1}), limits},
      {"FCU5202", Volume, WholeCount, Units({1, 3}, {2}), limits},
      {"FCU5203", Volume, WholeCount, Units({1, 2}, {3}), limits},
      {"FCU5204", Volume, WholeCount, DifferentUnits(1, 3), limits},
      {"FCU5205", Volume, Decimal, DifferentUnits(1, 3), {100'000, 1000}},
  };
}

}  // namespace

void AddMeasureConversionCodes(CodeTable& table) {
  for (const auto& rows : {LengthRows(), MassRows(), AreaRows(), VolumeRows()}) {
    for (const ConversionRow& row : rows) table.Add(row.Code, std::bind_front(MakeMeasureConversion, row));
  }
}

}  // namespace quorvia
