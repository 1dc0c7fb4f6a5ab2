#pragma once

#include <optional>
#include <type_traits>

#include "generators/whole_range.h"

namespace quorvia {

// One try at a problem whose bounds come from a caller, so that an early draw may leave no room for a later one.
// Such a try is spoiled; its remaining draws give 1, which is safe to divide by.
class DrawAttempt {
 public:
  explicit DrawAttempt(RandomSource& random) : random_(random) {}

  Whole Between(Whole low, Whole high) {
    Require(low <= high);
    return spoiled_ ? 1 : random_.RandomBetween(low, high);
  }
  Whole From(WholeRange range) { return Between(range.Low, range.High); }
  // A number from 1 to `most` whose product with `factor` lies in `products`.
  Whole Cofactor(Whole factor, WholeRange products, std::optional<Whole> most = {}) {
    Require(factor > 0);
    if (spoiled_) return 1;
    const WholeRange cofactors = MultipliersWithin(products, factor);
    return From(cofactors.WithoutZero().UpTo(most.value_or(cofactors.High)));
  }

  void Require(bool condition) { spoiled_ = spoiled_ || !condition; }
  bool Spoiled() const { return spoiled_; }

 private:
  RandomSource& random_;
  bool spoiled_ = false;
};

// The result of the first try of `make` that is not spoiled; none when the bounds allow no problem.
template <typename Make>
std::optional<std::invoke_result_t<Make, DrawAttempt&>> FirstSoundAttempt(RandomSource& random, Make make) {
  constexpr int kMostAttempts = 20000;
  for (int i = 0; i < kMostAttempts; ++i) {
    DrawAttempt attempt(random);
    auto result = make(attempt);
    if (!attempt.Spoiled()) return result;
  }
  return std::nullopt;
}

}  // namespace quorvia
