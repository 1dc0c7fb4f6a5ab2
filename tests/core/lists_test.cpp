/*
 * Checks the lists of numbers, fractions, points and dated events from which problems are made.
 * Random makers run many times from a fixed seed, so a failure repeats, and their results are held
 * against a property such as a divisible sum or related denominators. Fixed lists are compared
 * whole, order included, because callers may count on positions.
 */
#include <numeric>
#include <set>

#include "core/numbers/fraction_lists.h"
#include "core/numbers/fraction_pairs.h"
#include "core/numbers/points.h"
#include "core/numbers/random_lists.h"
#include "core/time/historical_events.h"
#include "support/testing.h"

namespace quorvia {
namespace {

using testing::UnorderedElementsAre;

TEST(RandomPicks, GivesEveryOrderOfDifferentNumbersOrNone) {
  RandomSource random(1);
  std::set<std::vector<Whole>> orders;
  // The bounds come high first: four different numbers from 3 to 6 have 4! = 24 orders, and 500
  // draws are ample to meet them all. Five numbers cannot be had from four, so that request gives
  // an empty list.
  for (int i = 0; i < 500; ++i) orders.insert(RandomPicks(random, 6, 3, 4));
  EXPECT_EQ(orders.size(), 24u);
  for (const auto& order : orders) EXPECT_THAT(order, UnorderedElementsAre(3, 4, 5, 6));
  EXPECT_TRUE(RandomPicks(random, 6, 3, 5).empty());
}

TEST(MakeNumbersWithWholeAverage, SumsToAMultipleOfTheCount) {
  RandomSource random(1);
  for (int i = 0; i < 500; ++i) {
    const auto numbers = MakeNumbersWithWholeAverage(random, 20, 10, 4);
    ASSERT_EQ(numbers.size(), 4u);
    EXPECT_EQ(std::accumulate(numbers.begin(), numbers.end(), Whole{0}) % 4, 0);
    EXPECT_GE(MinOfArray(numbers), 10);
    // The limit lies 3 above the upper bound of 20, since reaching a multiple of 4 can take up to
    // 3 more: 77 needs 3 to become 80.
    EXPECT_LE(MaxOfArray(numbers), 23);
  }
}

TEST(FractionLists, AreSortedByValueAndFilteredWithBothEnds) {
  using List = std::vector<Fraction>;
  // Both orders of a pair are turned the same way, so 1/3 and 3/1 give 1/3 twice.
  EXPECT_EQ(FractionsUpTo(3, FractionOrder::SmallerOverLarger), (List{{1, 3}, {1, 3}, {1, 2}, {1, 2}, {2, 3}, {2, 3}}));
  // The sum is at most 4 and each part at most 2. Equal values such as 1/1 and 2/2 both stay,
  // unreduced.
  EXPECT_EQ(FractionsBySum(4, 2, FractionOrder::LargerOverSmaller), (List{{1, 1}, {2, 2}, {2, 1}, {2, 1}}));
  List list = FractionsBySum(4, {}, FractionOrder::AsGiven);
  EXPECT_EQ(list, (List{{1, 3}, {1, 2}, {1, 1}, {2, 2}, {2, 1}, {3, 1}}));
  FilterFractionsInRange(0.5, 1, list);
  EXPECT_EQ(list, (List{{1, 2}, {1, 1}, {2, 2}}));
}

TEST(FractionPairs, HaveDenominatorsRelatedAsPromised) {
  const struct {
    FractionPair (*make)(RandomSource&, Whole);
    bool (*related)(Whole, Whole);
  } cases[] = {
      {MakeFractionPairRandom, [](Whole a, Whole b) { return a != b; }},
      {MakeFractionPairMultiple, [](Whole a, Whole b) { return a != b && (a % b == 0 || b % a == 0); }},
      {MakeFractionPairReduced, [](Whole a, Whole b) { return Gcd(a, b) == 1; }},
      {MakeFractionPairScaled, [](Whole a, Whole b) { return Gcd(a, b) > 1; }},
  };
  RandomSource random(1);
  for (const auto& c : cases) {
    for (int i = 0; i < 1000; ++i) {
      // The argument runs from 1 to 25. At 1 two different denominators cannot both stay within
      // it, so it is no strict cap on them.
      const auto [first, second] = c.make(random, 1 + i % 25);
      // Must precede the relation, which may divide by either denominator.
      ASSERT_GT(std::min(first.Denominator, second.Denominator), 0);
      ASSERT_TRUE(c.related(first.Denominator, second.Denominator)) << first.Denominator << " " << second.Denominator;
      ASSERT_TRUE(first.Value() != 1 && second.Value() != 1);
      ASSERT_GT(std::min(first.Numerator, second.Numerator), 0);  // which an input panel would refuse
    }
  }
}

TEST(Points, KeepOffTheLinesThroughTwoOthers) {
  using Dots = std::vector<Whole>;
  // With tens as row and units as column, 11, 22 and 33 share a diagonal, 2, 12 and 22 a column,
  // and 20, 22 and 25 a row; 34 lies just off the diagonal.
  EXPECT_FALSE(IsWellSeparatedNumber(33, Dots{5, 11, 22}));
  EXPECT_FALSE(IsWellSeparatedNumber(12, Dots{2, 22}));
  EXPECT_FALSE(IsWellSeparatedNumber(25, Dots{20, 22}));
  EXPECT_TRUE(IsWellSeparatedNumber(34, Dots{11, 22}));
  EXPECT_EQ(PointLetters().size(), 25);
}

TEST(HistoricalEvents, CanBeLookedUpByYear) {
  std::set<Whole> years;
  for (const EventKind kind : {EventKind::History, EventKind::Invention}) {
    for (const DatedEvent& event : HistoricalEvents(kind)) {
      years.insert(event.Year);
      EXPECT_TRUE(event.Text.endsWith(QString(" năm %1").arg(event.Year))) << event.Text;
    }
  }
  // A year found in both kinds would be stored once and leave fewer than 19.
  EXPECT_EQ(years.size(), 11u + 8u);
  // The year problems and their teacher input count on this order.
  std::vector<Whole> history;
  for (const DatedEvent& event : HistoricalEvents(EventKind::History)) history.push_back(event.Year);
  // The order is not by date, so sorting the table would fail here.
  EXPECT_EQ(history, (std::vector<Whole>{1890, 1945, 1010, 938, 1789, 1954, 40, 248, 1400, 1418, 1258}));
}

}  // namespace
}  // namespace quorvia
