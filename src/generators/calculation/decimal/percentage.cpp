#include "generators/calculation/decimal/percentage.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "generators/calculation/calculation.h"

namespace quorvia {
namespace {

// The part is whole when base x mantissa is a multiple of 100 x 10^places. A share splits that power of ten in two:
// the base is a multiple of one factor and the mantissa of the other.
struct Share {
  Whole BaseFactor;
  Whole PercentFactor;
  WholeRange BaseMultipliers;
  WholeRange PercentMultipliers;
};

bool IsEmpty(WholeRange range) { return range.High < range.Low; }

// In rising order of the base's factor.
std::vector<Share> SharesThatFitTheBase(WholeRange bases, WholeRange percents, Whole places) {
  const Whole scale = Pow10(places);
  const WholeRange mantissas{percents.Low * scale, percents.High * scale};
  std::vector<Share> shares;
  for (Whole factor = 1; factor <= 100 * scale; ++factor) {
    if (100 * scale % factor != 0) continue;
    const Whole cofactor = 100 * scale / factor;
    const Share share{factor, cofactor, MultipliersWithin(bases, factor), MultipliersWithin(mantissas, cofactor)};
    if (!IsEmpty(share.BaseMultipliers)) shares.push_back(share);
  }
  return shares;
}

PercentageData DrawFrom(RandomSource& random, const Share& share, Whole places) {
  const Whole base_multiplier = share.BaseMultipliers.Draw(random);
  const Whole percent_multiplier = share.PercentMultipliers.Draw(random);
  return {share.BaseFactor * base_multiplier,
          base_multiplier * percent_multiplier,
          {share.PercentFactor * percent_multiplier, places}};
}

// Every percentage of the limits whose part can be whole comes as often as any other, as a textbook's vary: drawn by
// the split of the hundred first, 50 % would come once in five draws. A percentage that only one base fits, such as
// 74,7 % of 1000, comes only where no other does; limits that few percentages fit are left to the splits.
std::optional<PercentageData> DrawPercentFirst(RandomSource& random, WholeRange bases, WholeRange percents,
                                               Whole places) {
  constexpr int kAttempts = 100;
  const Whole scale = Pow10(places);
  const Whole hundred = 100 * scale;
  for (const Whole fewest_bases : {2, 1}) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const Whole mantissa = random.RandomBetween(percents.Low * scale, percents.High * scale);
      const Whole factor = hundred / std::gcd(mantissa, hundred);
      const WholeRange multipliers = MultipliersWithin(bases, factor);
      if (multipliers.High - multipliers.Low + 1 < fewest_bases) continue;
      const Whole base = factor * multipliers.Draw(random);
      return PercentageData{base, base * mantissa / hundred, {mantissa, places}};
    }
  }
  return std::nullopt;
}

}  // namespace

PercentageData MakeWholePartPercentage(RandomSource& random, Whole lowest_base, Whole highest_base,
                                       Whole lowest_percent, Whole highest_percent, Whole drawn_places) {
  constexpr Whole kMostPlaces = 2;
  const WholeRange bases{lowest_base, std::max(lowest_base, highest_base)};
  const WholeRange percents{lowest_percent, std::max(lowest_percent, highest_percent)};
  // Narrow limits may need more places than were drawn.
  for (Whole places = random.RandomBetween(0, std::min(drawn_places, kMostPlaces)); places <= kMostPlaces; ++places) {
    if (const auto drawn = DrawPercentFirst(random, bases, percents, places)) return *drawn;
    std::vector<Share> shares = SharesThatFitTheBase(bases, percents, places);
    std::erase_if(shares, [](const Share& share) { return IsEmpty(share.PercentMultipliers); });
    if (!shares.empty()) return DrawFrom(random, random.RandomItem(shares), places);
  }
  // An empty range draws its low end, here the next percentage above the limits that gives a whole part.
  return DrawFrom(random, SharesThatFitTheBase(bases, percents, kMostPlaces).back(), kMostPlaces);
}

}  // namespace quorvia
