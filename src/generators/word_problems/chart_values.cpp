#include "generators/word_problems/chart_values.h"

#include <algorithm>
#include <numeric>

#include "generators/attempt.h"

namespace quorvia {
namespace {

constexpr Whole kMostShares = 5;

// A share is a whole number of per cent or of halves of one, as textbooks print them, and at least 5 per cent, so that
// it shows on the pie. A total t parts into gcd(t, 200) grains of 200 / gcd(t, 200) halves of a per cent each.
constexpr Whole kHalvesOfAPercent = 200;
constexpr Whole kLeastShare = 10;  // halves of a per cent

Whole GrainsOf(Whole total) { return std::gcd(total, kHalvesOfAPercent); }
Whole LeastGrains(Whole total) { return DivideRoundingUp(kLeastShare * GrainsOf(total), kHalvesOfAPercent); }

// A total that parts into many grains is an odd multiple of a base: one of Least, Least x Prime, Least x Prime x
// Prime, ...
struct TotalBase {
  Whole Least;
  Whole Prime;
};

Whole MakePieChartTotal(RandomSource& random, DrawAttempt& draw, Whole count, WholeRange totals) {
  const auto [least, prime] =
      random.RandomItem<TotalBase>({{25, 5}, {count == kMostShares ? 8 : 4, 2}, {10, 5}, {10, 2}});
  std::vector<Whole> bases{least};
  while (bases.back() * prime <= totals.High) bases.push_back(bases.back() * prime);
  // Smaller bases serve only when none lies within the bounds.
  if (bases.back() >= totals.Low) std::erase_if(bases, [&](Whole base) { return base < totals.Low; });
  const Whole base = random.RandomItem(bases);
  const Whole total = base * random.RandomOddBetween(DivideRoundingUp(totals.Low, base), totals.High / base);
  // A total of thousands is counted in whole hundreds, as a shop or a school names it.
  draw.Require(totals.Holds(total) && GrainsOf(total) >= count * LeastGrains(total) &&
               (total < 1000 || total % 100 == 0));
  return total;
}

// Cuts the grains at drawn places, each share keeping its least.
std::vector<Whole> SplitTotalIntoShares(RandomSource& random, Whole count, Whole total) {
  const Whole grains = GrainsOf(total);
  const Whole least = LeastGrains(total);
  const Whole free = grains - count * least;
  std::vector<Whole> cuts{0, free};
  while (std::ssize(cuts) < count + 1) {
    cuts.push_back(random.RandomBetween(0, free));
  }
  std::ranges::sort(cuts);
  std::vector<Whole> shares;
  for (Whole i = 1; i <= count; ++i) shares.push_back((cuts[i] - cuts[i - 1] + least) * (total / grains));
  return shares;
}

}  // namespace

std::optional<std::vector<Whole>> MakeChartBars(RandomSource& random, Whole count, WholeRange values) {
  values = values.WithoutZero();
  if (count < 1 || values.Low > values.High) return std::nullopt;
  std::vector<Whole> bars{values.Draw(random)};
  const WholeRange comparable{std::max(values.Low, DivideRoundingUp(bars[0], 10)), std::min(values.High, 10 * bars[0])};
  while (std::ssize(bars) < count) bars.push_back(comparable.Draw(random));
  return bars;
}

std::optional<PieChart> MakePieChart(RandomSource& random, Whole count, WholeRange totals) {
  if (count < 2 || count > kMostShares) return std::nullopt;
  const auto total = FirstSoundAttempt(
      random, [&](DrawAttempt& draw) { return MakePieChartTotal(random, draw, count, totals.WithoutZero()); });
  if (!total) return std::nullopt;
  return PieChart{*total, SplitTotalIntoShares(random, count, *total)};
}

}  // namespace quorvia
