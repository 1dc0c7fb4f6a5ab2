#pragma once

#include <QStringList>

#include "core/numbers/two_unit_number.h"

// The units of length, area, volume and mass. Within a kind they are numbered from 0, the smallest, upward.
namespace quorvia {

// The values are those that a Problem's slots hold.
enum class MeasureKind { Length = 1, Area = 2, Volume = 3, Mass = 4 };

// A weighing on a balance with weights in kilograms or in grams: the ProblemKind of a draw, and the ProblemVariant that
// the teacher chooses.
inline constexpr Whole kWeighsInKilograms = 0, kWeighsInGrams = 1;

struct MeasureUnit {
  QString Symbol;  // of an area or a volume without its exponent, which the windows draw themselves
  QString FullName;
};

// Both texts are empty for a unit that does not exist. With `hectare_litre`, area unit 5 is the hectare and mass
// unit 3 the litre.
MeasureUnit MeasureUnitName(MeasureKind kind, Whole index, bool hectare_litre = false);

// The full names of a kind's units, the smallest first.
QStringList MeasureUnitNames(MeasureKind kind);

// How many of a unit make the next larger one; 0 for an unknown kind.
Whole UnitStepRatio(MeasureKind kind);
// How many of the smaller of two units, given in either order, make the larger.
Whole ConversionFactor(MeasureKind kind, Whole unit, Whole other_unit);

// Adds or subtracts `second`, or multiplies or divides by `multiplier`, and regroups the result into the unit
// `unit_index` and the one below. A division drops what is left of the smaller unit. The kind must exist, a
// difference must not be negative, and a divisor is at least 1.
TwoUnitNumber OperateTwoUnitNumbers(MeasureKind kind, Whole unit_index, Operation operation, TwoUnitNumber first,
                                    TwoUnitNumber second, Whole multiplier);

}  // namespace quorvia
