#pragma once

#include "core/random.h"

namespace quorvia {

// The numbers Low, Low + Step, ... up to High.
struct NumberRange {
  Whole Low = 0;
  Whole High = 0;
  Whole Step = 1;

  Whole operator()(RandomSource& random) const { return Low + Step * random.RandomBetween(0, (High - Low) / Step); }
};

// Ranges that pupils both read and compare.
constexpr NumberRange kRoundTens{10, 90, 10};
constexpr NumberRange kTwoDigits{10, 99};
constexpr NumberRange kThreeDigits{100, 999};
constexpr NumberRange kFourDigits{1000, 9999};
constexpr NumberRange kFourDigitTens{1000, 9990, 10};
constexpr NumberRange kFourDigitHundreds{1100, 9900, 100};
constexpr NumberRange kRoundThousands{1000, 9000, 1000};
constexpr NumberRange kFiveDigits{10'000, 99'999};
constexpr NumberRange kBillions{1'000'000'000, 10'000'000'000};

}  // namespace quorvia
