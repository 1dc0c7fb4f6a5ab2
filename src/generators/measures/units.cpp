/*
 * Holds the names of the units and the arithmetic between them. SystemOf maps a kind to its table
 * of names and the constant ratio between neighbouring units, and the public functions read both
 * from there. The position in a table is the unit's number, so reordering entries would change
 * what stored unit numbers mean.
 */
#include "generators/measures/units.h"

#include <cstdlib>
#include <span>

namespace quorvia {
namespace {

struct UnitTexts {
  const char* Symbol;
  const char* FullName;
};

// The names as the school books write them.
constexpr UnitTexts kLengths[] = {{"mm", "mi-li-mét"},  {"cm", "xăng-ti-mét"}, {"dm", "đề-xi-mét"}, {"m", "mét"},
                                  {"dam", "đề-ca-mét"}, {"hm", "héc-tô-mét"},  {"km", "ki-lô-mét"}};
constexpr UnitTexts kAreas[] = {{"mm", "mi-li-mét vuông"}, {"cm", "xăng-ti-mét vuông"}, {"dm", "đề-xi-mét vuông"},
                                {"m", "mét vuông"},        {"dam", "đề-ca-mét vuông"},  {"hm", "héc-tô-mét vuông"},
                                {"km", "ki-lô-mét vuông"}};
constexpr UnitTexts kVolumes[] = {
    {"mm", "mi-li-mét khối"}, {"cm", "xăng-ti-mét khối"}, {"dm", "đề-xi-mét khối"}, {"m", "mét khối"}};
constexpr UnitTexts kMasses[] = {{"gam", "gam"}, {"dag", "đề-ca-gam"}, {"hg", "héc-tô-gam"}, {"kg", "ki-lô-gam"},
                                 {"yến", "yến"}, {"tạ", "tạ"},         {"tấn", "tấn"}};

constexpr Whole kHectareIndex = 5;
constexpr Whole kLitreIndex = 3;

struct UnitSystem {
  std::span<const UnitTexts> Units;
  Whole StepRatio = 0;
};

UnitSystem SystemOf(MeasureKind kind) {
  switch (kind) {
    case MeasureKind::Length:
      return {kLengths, 10};
    case MeasureKind::Area:
      return {kAreas, 100};
    case MeasureKind::Volume:
      return {kVolumes, 1000};
    case MeasureKind::Mass:
      return {kMasses, 10};
  }
  // A value outside the enum gets an empty table and ratio 0, so name lookups yield empty results.
  return {};
}

}  // namespace

MeasureUnit MeasureUnitName(MeasureKind kind, Whole index, bool hectare_litre) {
  // The two special names are tested before the tables, and the flag changes no other unit.
  if (hectare_litre && kind == MeasureKind::Area && index == kHectareIndex) return {"ha", "ha"};
  // The litre is written out as the word, as pupils of grade 2 know it.
  if (hectare_litre && kind == MeasureKind::Mass && index == kLitreIndex) return {"lít", "lít"};
  const auto units = SystemOf(kind).Units;
  if (index < 0 || index >= std::ssize(units)) return {};
  return {units[index].Symbol, units[index].FullName};
}

QStringList MeasureUnitNames(MeasureKind kind) {
  QStringList names;
  for (const UnitTexts& unit : SystemOf(kind).Units) names.append(unit.FullName);
  return names;
}

Whole UnitStepRatio(MeasureKind kind) { return SystemOf(kind).StepRatio; }

Whole ConversionFactor(MeasureKind kind, Whole unit, Whole other_unit) {
  Whole factor = 1;
  // Equal units give 1; areas two steps apart give 100 * 100 = 10'000.
  for (Whole steps = std::abs(unit - other_unit); steps > 0; --steps) factor *= UnitStepRatio(kind);
  return factor;
}

TwoUnitNumber OperateTwoUnitNumbers(MeasureKind kind, Whole unit_index, Operation operation, TwoUnitNumber first,
                                    TwoUnitNumber second, Whole multiplier) {
  // The smallest unit has none below it.
  const Whole ratio = unit_index == 0 ? 1 : UnitStepRatio(kind);
  const bool scales = operation == Operation::Multiply || operation == Operation::Divide;
  // Working in the smaller unit lets carries and borrows take care of themselves: at ratio 10, 5|3
  // minus 2|8 is 53 - 28 = 25, which regroups to 2|5. A multiplier is a plain number and so is not
  // converted.
  const Whole result = Apply(operation, first.InSmallUnits(ratio), scales ? multiplier : second.InSmallUnits(ratio));
  return TwoUnitNumber::FromSmallUnits(result, ratio);
}

}  // namespace quorvia
