#pragma once

#include "core/arithmetic.h"

namespace quorvia {

// So many of a unit and so many of the unit below it, as in 3 m 5 dm or 3 hours 20 minutes.
struct TwoUnitNumber {
  Whole Big = 0;
  Whole Small = 0;

  // `ratio` small units make a big one.
  static TwoUnitNumber FromSmallUnits(Whole count, Whole ratio) { return {count / ratio, count % ratio}; }
  Whole InSmallUnits(Whole ratio) const { return Big * ratio + Small; }

  bool operator==(const TwoUnitNumber&) const = default;
};

}  // namespace quorvia
