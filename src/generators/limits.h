#pragma once

#include "core/random.h"

// Bounds that several families of generators draw within.
namespace quorvia {

// The largest number that pupils of a grade work with: 100 in the first grade, 1000 in the second, 100 000 from the
// third on.
Whole NumberLimitByGrade(int grade);

// The largest digit that can be multiplied by `multiplier` without a carry; 0 for multipliers above 5.
Whole MaxDigitForMultiplier(Whole multiplier);

// The limit of fraction terms at level 1 to 9; level 0 draws one of them.
Whole FractionLimit(RandomSource& random, Whole level);

}  // namespace quorvia
