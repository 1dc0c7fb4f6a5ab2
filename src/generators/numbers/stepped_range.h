#pragma once

#include "generators/whole_range.h"

namespace quorvia {

// The multiples of Step from Low to High, which are multiples themselves.
struct SteppedRange {
  Whole Low = 0;
  Whole High = 0;
  Whole Step = 1;

  Whole operator()(RandomSource& random) const { return Step * MultipliersWithin({Low, High}, Step).Draw(random); }
};

// Ranges that pupils both read and compare.
constexpr SteppedRange kRoundTens{10, 90, 10};
constexpr SteppedRange kTwoDigits{10, 99};
constexpr SteppedRange kThreeDigits{100, 999};
constexpr SteppedRange kFourDigits{1000, 9999};
constexpr SteppedRange kFourDigitTens{1000, 9990, 10};
constexpr SteppedRange kFourDigitHundreds{1100, 9900, 100};
constexpr SteppedRange kRoundThousands{1000, 9000, 1000};
constexpr SteppedRange kFiveDigits{10'000, 99'999};
constexpr SteppedRange kBillions{1'000'000'000, 10'000'000'000};

}  // namespace quorvia
