#include "generators/money/prices.h"

namespace quorvia {

std::vector<Whole> DrawCappedSum(RandomSource& random, Whole count, const CappedSum& sum) {
  std::vector<Whole> terms;
  Whole left = sum.Cap;
  for (Whole to_come = count - 1; to_come >= 0; --to_come) {
    terms.push_back(random.RandomBetween(sum.LeastTerm, left - to_come * sum.Reserve));
    left -= terms.back();
  }
  return terms;
}

std::vector<Whole> DrawPricesWithoutCarry(RandomSource& random, Whole count, const std::array<Whole, 3>& place_values) {
  constexpr CappedSum kLeadingDigits{.LeastTerm = 1, .Reserve = 1, .Cap = 8};
  constexpr CappedSum kOtherDigits{.Cap = 9};
  std::vector<Whole> prices(count);
  for (const Whole place : place_values) {
    const auto digits = DrawCappedSum(random, count, place == place_values.front() ? kLeadingDigits : kOtherDigits);
    for (Whole i = 0; i < count; ++i) prices[i] += place * digits[i];
  }
  return prices;
}

}  // namespace quorvia
