#include "generators/word_problems/unit_reduction.h"

#include <algorithm>

namespace quorvia {
namespace {

// Each item holds at least 2, since a story of one thing an item, such as one book on each shelf, is told by no
// book. With many items the value of one is drawn first, from 5 to a tenth of the first total's bound, and the second
// total stays within twice that bound: no book tells of 43 shelves of 2 books, or of a team that mends 3692 m of road
// a day and is asked about 262 km. Nor does it ask about many times the items it told of: a team that mends 519 m of
// road in 3 days is asked about a week or two, not 88 days.
UnitReduction Draw(RandomSource& random, Whole most_first, Whole most_total, Whole most_second, bool value_first,
                   Whole least_value = 2) {
  constexpr Whole kLeast = 2;
  constexpr Whole kLeastDrawnFirst = 5;
  Whole first = 0;
  Whole unit_value = 0;
  if (value_first) {
    unit_value = random.RandomBetween(kLeastDrawnFirst, std::max(kLeastDrawnFirst, most_total / 10));
    first = random.RandomBetween(kLeast, std::min(most_first, most_total / unit_value));
    constexpr Whole kMostTimesFirst = 4;
    constexpr Whole kLeastMostSecond = 10;
    most_second = std::min({most_second, std::max(first + 1, 2 * most_total / unit_value),
                            std::max(kLeastMostSecond, kMostTimesFirst * first)});
  } else {
    const Whole least = std::max(kLeast, least_value);
    first = random.RandomBetween(kLeast, std::max(kLeast, std::min(most_first, most_total / least)));
    unit_value = random.RandomBetween(least, std::max(least, most_total / first));
  }
  const Whole second = random.RandomBetween(2, most_second);
  if (second != first) return {first, unit_value, second};
  return {first, unit_value, first < most_first ? first + 1 : random.RandomBetween(2, first - 1)};
}

}  // namespace

UnitReduction MakeUnitReductionOfSmallCounts(RandomSource& random, Whole data_type, Whole least_value) {
  return Draw(random, 9, data_type == 1 ? 100 : 1000, 9, false, least_value);
}

Whole LeastItemValue(const StoryRecord& story) {
  const struct {
    const char* Item;
    Whole Least;
  } kItems[] = {{" bao", 10}, {" hàng", 4}, {" ngăn", 5}};
  for (const auto& [item, least] : kItems) {
    if (story.Content.contains(QString::fromUtf8(item))) return least;
  }
  return 2;
}

UnitReduction MakePurchase(RandomSource& random) { return Draw(random, 10, 100, 10, true); }

bool TellsOfPurchase(const StoryRecord& story) {
  return story.Unit1.contains(u"đồng") || story.Unit2.contains(u"đồng");
}

// A pen or a packet of biscuits costs some nghìn đồng, not 49 nghìn.
UnitReduction MakeUnitReductionFor(RandomSource& random, const StoryRecord& story) {
  if (TellsOfPurchase(story)) return MakePurchase(random);
  return MakeUnitReductionOfSmallCounts(random, story.DataType, LeastItemValue(story));
}

std::vector<Whole> UnitReductionStories(const std::vector<StoryRecord>& stories, Whole kind) {
  const bool either = kind != unit_reduction::kAsksTotal && kind != unit_reduction::kAsksCount;
  std::vector<Whole> places;
  for (std::size_t i = 0; i < stories.size(); ++i) {
    const StoryRecord& story = stories[i];
    if (either ? story.DataType <= 3 : story.DataType <= 2 && story.StoryKind == kind) places.push_back(Whole(i));
  }
  return places;
}

std::optional<UnitReduction> MakeUnitReductionOfLargeCounts(RandomSource& random, Whole data_type) {
  if (data_type < 1 || data_type > 3) return std::nullopt;
  const Whole most_count = data_type == 1 ? 50 : 99;
  return Draw(random, most_count, Pow10(data_type + 1), most_count - 1, true);
}

}  // namespace quorvia
