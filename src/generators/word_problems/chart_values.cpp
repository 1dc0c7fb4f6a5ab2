#include "generators/word_problems/chart_values.h"

#include <numeric>

#include "generators/attempt.h"

namespace quorvia {
namespace {

constexpr Whole kMostShares = 5;

// A share is an exact percentage when it is a whole number of halves, fifths, ... of the total. So a total is an odd
// multiple of a base: one of Least, Least x Prime, Least x Prime x Prime, ...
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
  draw.Require(totals.Holds(total));
  return total;
}

Whole CountFactor(Whole n, Whole prime) { return n % prime == 0 ? 1 + CountFactor(n / prime, prime) : 0; }

// A share is a multiple of a piece: the total, halved and divided by five a drawn number of times.
struct ShareRule {
  WholeRange Halvings;
  WholeRange Fifths;
  WholeRange FirstMultiple;  // each further share may take one more piece, which leaves some for the last
};

ShareRule ChooseShareRule(RandomSource& random, Whole count, Whole percent_places, Whole total) {
  const Whole twos = CountFactor(total, 2);
  const Whole fives = CountFactor(total, 5);
  const Whole finest = 2 + percent_places;
  if (twos > 0 && fives > 0) return {{1, std::min(twos, finest)}, {1, std::min(fives, finest)}, {3, 6}};
  if (twos == 0) return {{}, {2, std::min(fives, finest)}, {10, 21}};
  if (count == kMostShares) return {{3, std::min(twos, random.RandomBetween(3, 4))}, {}, {2, 4}};
  return {{2, std::min(twos, finest)}, {}, {1, kMostShares - count}};
}

std::vector<Whole> SplitTotalIntoShares(RandomSource& random, Whole count, Whole percent_places, Whole total) {
  const ShareRule rule = ChooseShareRule(random, count, percent_places, total);
  std::vector<Whole> shares;
  WholeRange multiples = rule.FirstMultiple;
  while (std::ssize(shares) < count - 1) {
    Whole piece = total >> rule.Halvings.Draw(random);
    for (Whole fifths = rule.Fifths.Draw(random); fifths > 0; --fifths) piece /= 5;
    const Whole multiple = multiples.Draw(random);
    shares.push_back(piece * multiple);
    multiples = {1, multiples.High - multiple + 1};
  }
  shares.push_back(total - std::reduce(shares.begin(), shares.end()));
  return shares;
}

}  // namespace

std::optional<std::vector<Whole>> MakeWordProblemData29(RandomSource& random, Whole count, WholeRange values) {
  values = values.WithoutZero();
  if (count < 1 || values.Low > values.High) return std::nullopt;
  std::vector<Whole> bars{values.Draw(random)};
  const WholeRange comparable{std::max(values.Low, DivideRoundingUp(bars[0], 10)), std::min(values.High, 10 * bars[0])};
  while (std::ssize(bars) < count) bars.push_back(comparable.Draw(random));
  return bars;
}

std::optional<PieChart> MakeWordProblemData2(RandomSource& random, Whole count, WholeRange totals) {
  if (count < 2 || count > kMostShares) return std::nullopt;
  const Whole percent_places = random.RandomBetween(0, 2);
  const auto total = FirstSoundAttempt(
      random, [&](DrawAttempt& draw) { return MakePieChartTotal(random, draw, count, totals.WithoutZero()); });
  if (!total) return std::nullopt;
  return PieChart{*total, SplitTotalIntoShares(random, count, percent_places, *total)};
}

}  // namespace quorvia
