#pragma once

#include "core/number_text.h"
#include "core/random.h"

namespace quorvia {

// Part is Percent % of Base.
struct PercentageData {
  Whole Base = 0;
  Whole Part = 0;
  ScaledDecimal Percent;  // up to two places, trailing zeros included
};

// A percentage problem whose part is a whole number. The base keeps to its limits; so does the percentage, unless no
// pair within the limits has a whole part.
PercentageData MakeCalculatorData2(RandomSource& random, Whole lowest_base, Whole highest_base, Whole lowest_percent,
                                   Whole highest_percent);

}  // namespace quorvia
