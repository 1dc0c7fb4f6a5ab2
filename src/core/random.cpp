#include "core/random.h"

#include <chrono>
#include <cmath>

namespace quorvia {

std::uint64_t RandomSource::SeedFromClock() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

double RandomSource::Fraction() {
  // SplitMix64: well mixed even from neighbouring seeds such as 1, 2, 3.
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  bits ^= bits >> 31;
  return static_cast<double>(bits >> 11) * 0x1p-53;
}

Whole RandomSource::RandomBetween(double low, double high) {
  // The whole part of `low` is added afterwards: inside the sum, a large one could round a draw up past `high`.
  const double base = std::floor(low);
  return static_cast<Whole>(base + std::floor((high - low + 1) * Fraction() + (low - base)));
}

Whole RandomSource::RandomNotEndingIn0(double low, double high) { return RandomEndingIn("123456789", 1, low, high); }

Whole RandomSource::RandomEndingIn1379(double low, double high) { return RandomEndingIn("1379", 3, low, high); }

Whole RandomSource::RandomOddBetween(Whole low, Whole high) {
  return 2 * RandomBetween(RoundUp((low - 1) / 2.0), TruncateNumber((high - 1) / 2.0)) + 1;
}

Whole RandomSource::RandomEndingIn(std::string_view digits, Whole reach, double low, double high) {
  const Whole drawn = RandomBetween(low, high);
  for (Whole candidate = drawn + reach; candidate >= drawn - reach; --candidate) {
    if (candidate <= high && LastDigitIn(candidate, digits)) return candidate;
  }
  return 0;
}

}  // namespace quorvia
