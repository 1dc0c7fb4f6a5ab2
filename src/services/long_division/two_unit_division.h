#pragma once

#include <optional>

#include "core/numbers/two_unit_number.h"
#include "services/long_division/long_division.h"

namespace quorvia {

// An amount of two units divided by a whole number, as pupils write it. The big units are divided first. When they
// leave a remainder, it is changed into small units and added to the small part, and that sum is divided; when they
// leave none, the small part is divided on its own. Both divisions are short ones.
struct TwoUnitDivision {
  TwoUnitNumber Dividend;
  Whole Divisor = 1;
  Whole Ratio = 1;  // small units in a big one
  LongDivision Big;
  bool CarriesRemainder = false;
  Whole Converted = 0;      // the big units' remainder in small units
  Whole SmallDividend = 0;  // the small part, with the converted remainder
  // None when there is nothing to divide in small units.
  std::optional<LongDivision> Small;
  TwoUnitNumber Quotient;
};

// The divisor and the ratio must be positive.
TwoUnitDivision DivideTwoUnitAmount(TwoUnitNumber dividend, Whole divisor, Whole ratio);

}  // namespace quorvia
