#pragma once

#include "core/arithmetic.h"

namespace quorvia {

// A fraction as it is written: 1/2 and 2/4 are different, with the same value.
struct Fraction {
  Whole Numerator = 0;
  Whole Denominator = 1;

  double Value() const { return static_cast<double>(Numerator) / static_cast<double>(Denominator); }

  friend bool operator==(const Fraction&, const Fraction&) = default;
};

}  // namespace quorvia
