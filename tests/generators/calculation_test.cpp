/*
 * Draws from generators with fixed random seeds and checks the results against their own
 * arithmetic. The tests cover divisibility lists with a single right answer, percentages with a
 * whole part, the variety of those percentages, and the facts behind number tables. Apart from the
 * test of variety, they repeat SweepDraws() times.
 */
#include <algorithm>
#include <map>

#include "generators/calculation/decimal/percentage.h"
#include "generators/calculation/divisibility.h"
#include "generators/calculation/division.h"
#include "generators/calculation/multiplication.h"
#include "generators/invariants.h"
#include "support/testing.h"

// The calculation generators that have no problem code, and so no row in the sweep.
namespace quorvia {
namespace {

// Passes is_answer whether a number is divisible by the first and by the second divisor, so one
// function serves lists of either kind.
template <typename IsAnswer>
void ExpectOneAnswer(const DivisibilityList& list, IsAnswer is_answer) {
  const auto answers = [&](Whole n) {
    // A SecondDivisor of 0 means there is no second one, and the test comes first to avoid a
    // remainder by 0.
    return is_answer(n % list.Divisor == 0, list.SecondDivisor != 0 && n % list.SecondDivisor == 0);
  };
  EXPECT_EQ(std::ranges::count_if(list.Numbers, answers), 1);
  EXPECT_TRUE(answers(list.Answer));
  // Position counts from 1.
  EXPECT_EQ(list.Numbers.at(list.Position - 1), list.Answer);
}

TEST(DivisibilityLists, HaveExactlyOneAnswerInAnyRange) {
  RandomSource random(1);
  for (const auto& [low, high] : {std::pair{10, 9999}, {100, 999}, {1, 10}, {20, 21}}) {
    // Stops at the first failure, so one bad draw is not followed by a flood of messages.
    for (int draw = 0; draw < SweepDraws() && !HasFailure(); ++draw) {
      const Whole divisor = random.RandomItem({2, 3, 5, 9});
      const std::array lists{MakeDivisibleByBoth(random, low, high), MakeDivisibleByNeither(random, low, high),
                             MakeDivisibleByFirstOnly(random, low, high),
                             MakeOneNotDivisible(random, divisor, low, high),
                             MakeOneDivisible(random, divisor, low, high)};
      ExpectOneAnswer(lists[0], [](bool first, bool second) { return first && second; });
      ExpectOneAnswer(lists[1], [](bool first, bool second) { return !first && !second; });
      ExpectOneAnswer(lists[2], [](bool first, bool second) { return first && !second; });
      ExpectOneAnswer(lists[3], [](bool first, bool) { return !first; });
      ExpectOneAnswer(lists[4], [](bool first, bool) { return first; });
      // A narrow range may not hold the numbers needed: 20 to 21 has no multiple of 9. There the
      // list may leave the range and only has to stay positive.
      const bool wide = high - low > 100;
      for (const DivisibilityList& list : lists) {
        for (const Whole n : list.Numbers) EXPECT_TRUE(wide ? Within(n, low, high) : n > 0) << n;
      }
    }
  }
}

TEST(Percentages, HaveAWholePartAndKeepToTheirLimits) {
  RandomSource random(1);
  const struct {
    WholeRange Bases, Percents;
    // False where no whole part exists within the limits: 13 per cent of 7 is 0.91. The percentage
    // must then fall outside them, while the base still keeps to its range.
    bool Attainable = true;
  } cases[] = {{{1, 1000}, {1, 1000}},
               {{10, 1'000'000}, {1, 99}},
               {{25, 45}, {40, 60}},
               {{8, 8}, {12, 13}},
               {{7, 7}, {13, 13}, false}};
  for (const auto& [bases, percents, attainable] : cases) {
    for (int draw = 0; draw < SweepDraws(); ++draw) {
      const auto [base, part, percent] =
          MakeWholePartPercentage(random, bases.Low, bases.High, percents.Low, percents.High);
      // Compares whole numbers only. 12.5 per cent of 40 is 125 with 1 place, and 40 x 125 = 5 x
      // 100 x 10.
      ASSERT_EQ(base * percent.Mantissa, part * 100 * Pow10(percent.Places));
      ASSERT_TRUE(Within(base, bases.Low, bases.High)) << base;
      const Whole scale = Pow10(percent.Places);
      ASSERT_EQ(Within(percent.Mantissa, percents.Low * scale, percents.High * scale), attainable) << percent.Mantissa;
    }
  }
}

// The stories' limits: a class of 20 to 50 with 30 to 70 per cent, a garden of 100 to 600 trees with 10 to 90.
TEST(Percentages, VaryAsATextbooksDo) {
  RandomSource random(2);
  constexpr int kDraws = 3000;
  for (const auto& [bases, percents] :
       {std::pair(WholeRange{20, 50}, WholeRange{30, 70}), std::pair(WholeRange{100, 600}, WholeRange{10, 90})}) {
    std::map<Whole, int> counts;
    for (int draw = 0; draw < kDraws; ++draw) {
      ++counts[MakeWholePartPercentage(random, bases.Low, bases.High, percents.Low, percents.High, 0).Percent.Mantissa];
    }
    // For 30 to 70 the spread is 41, so at least 13 different percentages must appear and each
    // fewer than 219 times in 3000 draws, about three times an even share.
    const Whole spread = percents.High - percents.Low + 1;
    EXPECT_GE(std::ssize(counts), spread / 3) << bases.Low;
    for (const auto& [percent, count] : counts) EXPECT_LT(count, 3 * kDraws / spread) << percent << " %";
  }
}

TEST(NumberTableRows, AreTableFactsOrCarryingProductsBelow10000) {
  RandomSource random(1);
  for (int draw = 0; draw < SweepDraws(); ++draw) {
    const Calculation times = MakeTimesTableFact(random);
    ASSERT_TRUE(Within(times.Operand1, 1, 9) && Within(times.Operand2, 2, 9));
    const Calculation divided = MakeDivisionTableFact(random);
    ASSERT_TRUE(Within(divided.ResultValue, 1, 9) && Within(divided.Operand2, 2, 9) && divided.Remainder == 0);
    const Calculation carrying = MakeCarryingProductBelow10000(random);
    // The units digit times the factor reaches 10, so the units carry, as in 27 x 4 with 28.
    ASSERT_GE(carrying.Operand1 % 10 * carrying.Operand2, 10);
    ASSERT_LT(carrying.ResultValue, 10'000);
  }
}

}  // namespace
}  // namespace quorvia
