/*
 * Converts amounts between a time unit and the next smaller one, and names the units on both
 * sides. Everything rests on one table ordered from second to century, where a conversion's Unit
 * is the index of the bigger unit.
 */
#include "core/time/time_units.h"

#include <array>

namespace quorvia {
namespace {

// Ratio is how many of the unit make the next one; 0 where no whole number does, as with weeks in
// a month, or where the table ends.
struct TimeUnit {
  const char* Name = "";
  Whole Ratio = 0;
  Whole Limit = 0;
};

constexpr std::array<TimeUnit, 8> kTimeUnits{{
    {"giây", 60, 10000},
    {"phút", 60, 10000},
    {"giờ", 24, 10000},
    {"ngày", 7, 10000},
    {"tuần", 0, 10000},
    {"tháng", 12, 10000},
    {"năm", 100, 10000},
    {"thế kỉ", 0, 1000},
}};

TimeUnit UnitAt(Whole index) { return index >= 0 && index < std::ssize(kTimeUnits) ? kTimeUnits[index] : TimeUnit{}; }

}  // namespace

QString TimeUnitName(Whole index) { return UnitAt(index).Name; }

Whole TimeUnitRatio(Whole index) { return UnitAt(index).Ratio; }

Whole TimeUnitLimit(Whole index) { return UnitAt(index).Limit; }

TimeConversionAnswer ConvertTimeUnit(const TimeConversion& conversion) {
  // The ratio belongs to the smaller unit: Unit 2, hours, takes the 60 of minutes, so 2 hours 15
  // minutes give 2 * 60 + 15 = 135.
  const Whole ratio = TimeUnitRatio(conversion.Unit - 1);
  const bool compound = conversion.Kind == TimeConversionKind::Compound;
  if (conversion.Direction == TimeConversionDirection::ToSmallUnit) {
    return {conversion.Amount1 * ratio + (compound ? conversion.Amount2 : 0)};
  }
  // Needs a ratio other than 0, so Unit must be 1 to 4, 6 or 7.
  return {conversion.Amount1 / ratio, compound ? conversion.Amount1 % ratio : 0};
}

TimeConversionUnits GetConvertUnitNames(const TimeConversion& conversion) {
  const QString big = TimeUnitName(conversion.Unit);
  const QString small = TimeUnitName(conversion.Unit - 1);
  const QString second_part = conversion.Kind == TimeConversionKind::Compound ? small : QString();
  if (conversion.Direction == TimeConversionDirection::ToSmallUnit) return {big, second_part, small, {}};
  return {small, {}, big, second_part};
}

}  // namespace quorvia
