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
// pair within the limits has a whole part. The percentage has up to `drawn_places` decimals, more only where the
// limits need them.
PercentageData MakeWholePartPercentage(RandomSource& random, Whole lowest_base, Whole highest_base,
                                       Whole lowest_percent, Whole highest_percent, Whole drawn_places = 2);

}  // namespace quorvia
