#pragma once

#include "generators/calculation/calculation.h"

// Calculations that are made to have a given value.
namespace quorvia {

// Values up to 10 are split in any way, even without carrying.
Calculation DrawSumFor(RandomSource& random, Whole value, bool may_carry);
// The first number stays below `range` (100 or 1000), unless the value itself has reached it.
Calculation DrawDifferenceFor(RandomSource& random, Whole value, bool may_borrow, Whole range);

}  // namespace quorvia
