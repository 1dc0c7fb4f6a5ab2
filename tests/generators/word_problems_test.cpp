/*
 * Sweeps the generators behind the word problems and checks that the numbers fit both the
 * arithmetic and the story told with them. The relations are tested by multiplying back, so that
 * no rounding can hide a mismatch. Carries are counted by CountCarries and CountRegroupings, which
 * serve the table of invariants as well as the one-step stories. Generators that can fail return
 * an optional value: the sweeps unwrap it for requests that must succeed, and separate draws with
 * a fixed seed check that impossible requests come back empty.
 */
#include <numeric>

#include "generators/direct_sweep.h"
#include "generators/word_problems/chart_values.h"
#include "generators/word_problems/map_scales.h"
#include "generators/word_problems/motion.h"
#include "generators/word_problems/one_step.h"
#include "generators/word_problems/two_numbers.h"
#include "generators/word_problems/unit_reduction.h"

namespace quorvia {
namespace {

using enum Operation;

// Compares everything below each place, so a carry passed on from a lower place is included. For
// 47 + 85, 7 + 5 reaches 10 and 47 + 85 reaches 100, which makes two carries. The last place
// looked at is 1000, so carries out of the thousands are not counted.
int CountCarries(Whole a, Whole b) {
  int carries = 0;
  for (Whole place = 10; place <= 1000; place *= 10) carries += a % place + b % place >= place;
  return carries;
}

// Taking b from a borrows where adding it back carries. Ten itself is known by heart.
int CountRegroupings(Operation operation, Whole a, Whole b) {
  // For 52 - 17 the other part is 35, and 35 + 17 carries once. For 10 - 4 it is 6, and the sum of
  // ten counts as no regrouping.
  const Whole other_part = operation == Add ? a : a - b;
  return other_part + b == 10 ? 0 : CountCarries(other_part, b);
}

// The result is bounded as well as the operands: 15 + 6 fails because it passes 20, and 8 - 8
// fails because nothing is left.
const InvariantFamily kFirstStories([](InvariantTable& table) {
  table.Add("1250 FTQ1_2101", "a sum or difference within 20", [](const Problem& p) {
    return Within(p.OperationCode, 0, 1) && Within(p.Operand1, 1, 20) && p.Operand2 >= 1 &&
           Within(Apply(p.MainOperation(), p.Operand1, p.Operand2), 1, 20) && Within(p.QuestionType, 1, 4) &&
           p.QuestionSubType == p.QuestionType;
  });
  // A sum of exactly ten passes here, so 9 + 1 and 10 - 3 are accepted while 8 + 5 is not.
  table.Add("1250", "no carry", [](const Problem& p) {
    return p.ProblemVariant == 1 && CountRegroupings(p.MainOperation(), p.Operand1, p.Operand2) == 0;
  });
});

// One generator with the limits it must keep. Both arrays are indexed from 0, while the generator
// is given data types from 1, so entry 0 describes data type 1.
struct StoryRow {
  int Number;
  StoryCalculation (*Make)(RandomSource&, Operation, Whole);
  std::vector<Operation> Operations;
  std::array<Whole, 3> Limits;  // by data type
  // The exact number of regroupings demanded. An empty entry leaves the number unchecked, which
  // differs from 0, where none may occur.
  std::array<std::optional<int>, 3> Regroupings;
  bool Compares = false;  // the difference is no larger than the first amount, which is at least 10 beyond 20
};

TEST(OneStepStories, KeepToTheirDataType) {
  const StoryRow rows[]{
      {22, MakeOneStepWithoutCarry, {Add, Subtract}, {19, 99, 99}, {0, 0, 0}},
      {26, MakeOneStepWithoutCarryToThreeDigits, {Add, Subtract}, {19, 99, 999}, {0, 0, 0}},
      {10, MakeOneStepWithin100, {Add, Subtract}, {20, 100, 100}},
      {24, MakeOneStepWithTwoCarries, {Add, Subtract}, {20, 100, 999}, {{{}, {}, 2}}},
      {6, MakeOneStepInTablesTo5, {Multiply, Divide}, {50, 50, 50}},
      {5, MakeOneStepInTablesTo10, {Multiply, Divide}, {100, 100, 100}},
      {3, MakeOneStepOfAnyOperation, {Add, Subtract, Multiply, Divide}, {20, 100, 1000}},
      {19, MakeFirstStepTimesMoreOrFewer, {Multiply, Divide}, {20, 90, 90}},
      {20, MakeFirstStepMoreOrFewer, {Add, Subtract}, {20, 100, 100}, {}, true},
      {28, MakeFirstStepWithin1000, {Add, Subtract, Multiply, Divide}, {20, 100, 1000}, {}, true},
  };
  for (const StoryRow& row : rows) {
    SCOPED_TRACE(row.Number);
    SweepDirectly([&](RandomSource& random) {
      const Operation operation = random.RandomItem(row.Operations);
      const Whole type = random.RandomBetween(0, 2);
      // The unwrapping throws if the generator refuses, so a row may list only operations that its
      // generator offers for all three data types.
      const auto [a, b, result, remainder] = row.Make(random, operation, type + 1).value();
      EXPECT_THAT((std::array{a, b, result}), testing::Each(IsWithin(1, row.Limits[type])));
      // Multiplying back also rules out a remainder: 17 divided by 5 and told as 3 fails, since 15
      // is not 17.
      EXPECT_TRUE(operation == Divide ? result * b == a : result == Apply(operation, a, b));
      // A share of a story, what each of its groups holds, is at least 2.
      if (row.Compares && (operation == Add || operation == Subtract)) {
        EXPECT_LE(b, a);
        EXPECT_GE(a, type == 0 ? 1 : 10);
      }
      if (operation == Multiply || operation == Divide) {
        // The size of a group is the first factor of a product and the result of a division: 3 in
        // both 3 x 4 = 12 and 12 : 4 = 3.
        EXPECT_GE(operation == Multiply ? a : result, 2);
      }
      // Asks whether a number is set, not whether it is above zero, so the rows that demand 0 are
      // checked too.
      if (row.Regroupings[type]) {
        EXPECT_EQ(CountRegroupings(operation, a, b), row.Regroupings[type]);
      }
    });
  }
  RandomSource random(1);
  // An operation that the generator does not offer, or a data type beyond the third, gives an
  // empty result rather than some other story.
  EXPECT_FALSE(MakeOneStepWithoutCarryToThreeDigits(random, Multiply, 3));
  EXPECT_FALSE(MakeOneStepOfAnyOperation(random, Divide, 4));
}

TEST(UnitReduction, HasTwoDifferentCounts) {
  SweepDirectly([](RandomSource& random) {
    const Whole type = random.RandomBetween(1, 3);
    const UnitReduction easy = MakeUnitReductionOfSmallCounts(random, type);
    EXPECT_THAT((std::array{easy.FirstCount, easy.SecondCount}), testing::Each(IsWithin(2, 9)));
    const UnitReduction told = MakeUnitReductionOfLargeCounts(random, type).value();
    // The second count may grow with the first but never far beyond it: after 2 things at most 10
    // are asked for, after 5 at most 20.
    EXPECT_LE(told.SecondCount, std::max<Whole>(10, 4 * told.FirstCount));
    for (const UnitReduction& problem : {easy, told}) {
      EXPECT_NE(problem.FirstCount, problem.SecondCount);
      EXPECT_GE(problem.UnitValue, 2);
      // The ceiling grows tenfold with the data type: 100, 1000 and 10,000.
      EXPECT_THAT(problem.FirstTotal(), IsWithin(2, Pow10(type + 1)));
    }
  });
}

// A bag holds 10 kg of rice or more, a row 4 pupils and a shelf 5 books, whatever the totals allow; a thing bought
// costs a few nghìn đồng.
TEST(UnitReduction, ItemsHoldWhatTheirStoryTells) {
  const struct {
    const char* Story;
    Whole Least;
  } cases[] = {{"Có <p> bao gạo như nhau chứa tất cả <X> kg gạo.", 10},
               {"Có <X> học sinh xếp đều thành <p> hàng.", 4},
               {"Có <X> quyển sách xếp đều vào <p> ngăn tủ.", 5},
               {"Mua <p> gói bánh như nhau hết <X> nghìn đồng.", 2}};
  for (const auto& [text, least] : cases) {
    // Only the text is filled in, so the least value has to be found from the wording of the
    // story.
    EXPECT_EQ(LeastItemValue({.Content = QString::fromUtf8(text)}), least) << text;
    SweepDirectly([least = least](RandomSource& random) {
      const Whole type = random.RandomBetween(1, 2);
      const UnitReduction drawn = MakeUnitReductionOfSmallCounts(random, type, least);
      EXPECT_GE(drawn.UnitValue, least);
      EXPECT_LE(drawn.FirstTotal(), Pow10(type + 1));
      EXPECT_NE(drawn.FirstCount, drawn.SecondCount);
    });
  }
  // A pen costs some nghìn đồng, not 49.
  const StoryRecord pens{
      .Content = "Mua <p> cái bút như nhau hết <X> nghìn đồng.", .Unit1 = "nghìn đồng", .DataType = 2};
  // Here the generator takes its bounds from the whole record. The total alone, up to 1000 for
  // data type 2, would leave room for a far dearer pen.
  SweepDirectly(
      [&](RandomSource& random) { EXPECT_THAT(MakeUnitReductionFor(random, pens).UnitValue, IsWithin(5, 10)); });
}

// The window draws and the teacher's panel offers the same stories.
TEST(UnitReduction, TakesTheStoriesWhoseNumbersItDraws) {
  // The expected positions below rest on this order: 0 to 3 are kind 1 with data types 1 to 4, and
  // 4 to 7 are kind 2 likewise.
  std::vector<StoryRecord> stories;
  for (Whole kind = 1; kind <= 2; ++kind) {
    for (Whole data_type = 1; data_type <= 4; ++data_type)
      stories.push_back({.StoryKind = kind, .DataType = data_type});
  }
  EXPECT_THAT(UnitReductionStories(stories, 1), testing::ElementsAre(0, 1));
  EXPECT_THAT(UnitReductionStories(stories, 2), testing::ElementsAre(4, 5));
  // Choice 3 takes both kinds and goes up to data type 3, where choices 1 and 2 stop at data type
  // 2. Data type 4 is taken by none of them.
  EXPECT_THAT(UnitReductionStories(stories, 3), testing::ElementsAre(0, 1, 2, 4, 5, 6));
}

TEST(TwoNumbers, ArePositiveAndKeepTheBounds) {
  SweepDirectly([](RandomSource& random) {
    // The range from 97 to 99 leaves almost no room, which shows whether a generator keeps to its
    // bounds when few numbers fit.
    const WholeRange given = random.RandomItem<WholeRange>({{1, 50}, {10, 100}, {97, 99}, {1000, 1'000'000}});
    const TwoNumbers unequal = MakeSumAndDifference(random, given, {1, 6}).value();
    EXPECT_THAT(unequal.Sum(), IsWithin(given.Low, given.High));
    EXPECT_THAT(unequal.First - unequal.Second, IsWithin(1, 6));
    EXPECT_GE(unequal.Second, 1);

    const Whole ftype = random.RandomBetween(0, 2);
    // The flag tells which quantity the given range limits: the sum of the two numbers or their
    // difference.
    const auto [make, by_sum, largest_term] = random.RandomItem({std::tuple{&MakeSumAndSmallRatio, true, 9},
                                                                 {&MakeSumAndRatio, true, 100},
                                                                 {&MakeDifferenceAndSmallRatio, false, 9},
                                                                 {&MakeDifferenceAndRatio, false, 100}});
    const TwoNumbers numbers = make(random, given, {}, ftype).value();
    const auto [m, n] = numbers.Ratio;
    EXPECT_THAT(by_sum ? numbers.Sum() : numbers.Difference(), IsWithin(given.Low, given.High));
    // Each part of the ratio must be a whole number. With 60 and 40 in the ratio 3/2, a part is
    // 20, and 60 x 2 equals 40 x 3.
    EXPECT_TRUE(numbers.First % m == 0 && numbers.First * n == numbers.Second * m);
    EXPECT_LE(std::max(m, n), largest_term);
    EXPECT_TRUE(ftype == 0 || (ftype == 1 ? m > n : m < n)) << m << "/" << n;
    // As a textbook states a ratio: in lowest terms, and no whole number over 1.
    EXPECT_TRUE(Gcd(m, n) == 1 && n > 1) << m << "/" << n;
  });
}

TEST(TwoNumbers, FollowTheRatioBoundsOrFail) {
  RandomSource random(1);
  for (int draw = 0; draw < 10; ++draw) {
    // Equal bounds pin the ratio to 3/2, so the difference is a single part: 10 gives 30 and 20.
    EXPECT_EQ(MakeDifferenceAndRatio(random, {10, 50}, {1.5, 1.5}, 0).value().Ratio.Value(), 1.5);
  }
  // With terms up to 9 and a second term of at least 2, no ratio exceeds 4.5, so a ratio from 50
  // to 60 cannot be met.
  EXPECT_FALSE(MakeSumAndSmallRatio(random, {10, 100}, {50, 60}, 0));
  EXPECT_FALSE(MakeDifferenceAndSmallRatio(random, {1, 2}, {}, 0));
  // The smallest two different positive numbers, 1 and 2, already add up to 3.
  EXPECT_FALSE(MakeSumAndDifference(random, {1, 2}, {}));
}

TEST(Motion, TheDistanceIsSpeedTimesTime) {
  SweepDirectly([](RandomSource& random) {
    const MotionBounds bounds = random.RandomItem<MotionBounds>({{{0, 100}, {0, 60}}, {{500, 9000}, {40, 900}, false}});
    const Motion hours = MakeMotionForDistance(random, bounds).value();
    const Motion per_minute = MakeMotionAtSpeedPerMinute(random, bounds).value();
    const Motion per_hour = MakeMotionInMinutes(random, bounds).value();
    // Only the last motion mixes units, with a speed per hour and a time in minutes, so its
    // distance is multiplied by 60 instead of dividing the time. At 40 an hour for 90 minutes the
    // distance is 60, and 60 x 60 equals 40 x 90.
    for (const auto& [motion, time_divisor] : {std::pair{hours, 1}, {per_minute, 1}, {per_hour, 60}}) {
      EXPECT_EQ(motion.Distance * ScaledDecimal{time_divisor}, motion.Speed * ScaledDecimal{motion.Time});
      EXPECT_TRUE(motion.Distance.Mantissa > 0 && motion.Distance.Places <= 1);
      EXPECT_TRUE(bounds.SpeedHasTenths || motion.Speed.Trimmed().Places == 0) << FormatTrimmed(motion.Speed);
    }
    // The range is held against the whole part of the speed: 12.5 counts as 12, so the tenths may
    // take the real distance a little past the upper bound.
    EXPECT_THAT(hours.Speed.MantissaAt(1) / 10 * hours.Time, IsWithin(bounds.Distance.Low, bounds.Distance.High));
    // In one hour the distance is the speed, and the story asks nothing.
    EXPECT_GE(hours.Time, 2);
    // A time told in hours and minutes has some of each.
    for (const Whole minutes : {per_minute.Time, per_hour.Time}) EXPECT_TRUE(minutes > 60 && minutes % 60 != 0);
  });
  RandomSource random(1);
  // The time must be over 60 minutes, and 61 minutes at the lowest speed of 1 already goes past a
  // distance of 59.
  EXPECT_FALSE(MakeMotionAtSpeedPerMinute(random, {{1, 59}, {1, 5}}));
}

TEST(MapScale, TheMapTimesTheScaleIsTheRealDistance) {
  SweepDirectly([](RandomSource& random) {
    const Whole kilometres = random.RandomBetween(1, 10'000);
    const MapScale of_place = MakeMapForDistance(random, kilometres).value();
    EXPECT_EQ(of_place.OnGround, kilometres);
    const MapScale drawn = MakeMapScale(random);
    EXPECT_LE(drawn.Scale, drawn.UnitOnGround == GroundUnit::Metre ? 100'000 : 20'000'000);
    for (const MapScale& map : {of_place, drawn}) {
      // A distance fits a map in a book and a ruler: 1 to 20 cm, a decimetre having one decimal and being at least
      // one.
      EXPECT_THAT(map.OnMap.Mantissa, IsWithin(map.UnitOnMap == MapUnit::Centimetre ? 1 : 10,
                                               map.UnitOnMap == MapUnit::Millimetre ? 200 : 20));
      // The value of each unit's enumerator is the power of ten that turns it into millimetres, so
      // the enumerators cannot be renumbered freely. For 5 cm at a scale of 1 to 100,000, both
      // sides come to 5,000,000 mm, which is 5 km.
      const ScaledDecimal millimetres{map.OnGround * Pow10(static_cast<Whole>(map.UnitOnGround))};
      EXPECT_EQ(map.OnMap * ScaledDecimal{map.Scale * Pow10(static_cast<Whole>(map.UnitOnMap))}, millimetres);
      EXPECT_THAT(map.OnMap.Mantissa, IsWithin(1, map.UnitOnMap == MapUnit::Centimetre ? 50 : 500));
      EXPECT_THAT((std::array{map.Scale, map.OnGround}), testing::Each(IsWithin(1, 1'000'000'000)));
    }
  });
  RandomSource random(1);
  for (const Whole kilometres : {0, 32'749, 40'000}) EXPECT_FALSE(MakeMapForDistance(random, kilometres));
  // The optional last argument caps the scale. The scale is drawn at random, so one draw within
  // the cap would prove little.
  for (int draw = 0; draw < 50; ++draw) EXPECT_LE(MakeMapForDistance(random, 520, 20'000'000)->Scale, 20'000'000);
}

TEST(Charts, BarsAreComparableAndSharesAreHalvesOfAPercentThatShow) {
  SweepDirectly([](RandomSource& random) {
    const WholeRange range = random.RandomItem<WholeRange>({{0, 20}, {20, 50}, {380, 400}, {100, 100'000}});
    const Whole count = random.RandomBetween(2, 5);
    const std::vector<Whole> bars = MakeChartBars(random, count, range).value();
    EXPECT_THAT(bars, testing::AllOf(testing::SizeIs(count), testing::Each(IsWithin(range.Low, range.High))));
    // Bars are compared with the first one in both directions, so two others may differ by more
    // than ten times. A bar of zero passes only if the first is zero, and then all of them must
    // be.
    for (const Whole bar : bars) EXPECT_TRUE(bar <= 10 * bars[0] && bars[0] <= 10 * bar);

    const auto [total, shares] = MakePieChart(random, count, range).value();
    EXPECT_THAT(total, IsWithin(range.Low, range.High));
    EXPECT_TRUE(total < 1000 || total % 100 == 0) << total;
    EXPECT_EQ(std::ssize(shares), count);
    EXPECT_EQ(std::reduce(shares.begin(), shares.end()), total);
    // In whole per cent or halves of one, and at least 5 per cent.
    for (const Whole share : shares) {
      // With a total of 400, a share of 50 is 12.5 per cent and passes, as 10,000 divides by 400.
      // A share of 21 is 5.25 per cent and fails.
      EXPECT_TRUE(share * 200 % total == 0 && share * 20 >= total) << share << " of " << total;
    }
  });
  RandomSource random(1);
  // Three shares of at least 1 need a total of 3, and a third is no whole or half per cent.
  EXPECT_FALSE(MakePieChart(random, 3, {1, 3}));
  EXPECT_FALSE(MakePieChart(random, 6, {10, 1000}));
}

}  // namespace
}  // namespace quorvia
