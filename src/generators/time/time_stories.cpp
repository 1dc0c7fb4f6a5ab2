#include "generators/time/time_stories.h"

#include <array>

#include "generators/whole_range.h"

namespace quorvia {
namespace {

constexpr Whole kSixty = 60;

Whole DrawSmallPart(RandomSource& random) { return random.RandomBetween(1, kSixty - 1); }

// Something begins at a time of day and lasts a while: Lan sets out for school at six and is there within half an
// hour, a cartoon is shown in the morning or the evening, and her mother goes to the market in the morning.
struct ElapsedTimeStory {
  WholeRange StartHour;
  WholeRange Hours;
  WholeRange Minutes;
};
using ElapsedTimeStories = std::array<ElapsedTimeStory, 3>;

constexpr ElapsedTimeStories kUnderAnHour{{{{6, 6}, {}, {5, 30}}, {{7, 9}, {}, {10, 45}}, {{6, 9}, {}, {15, 59}}}};
// Over an hour: Lan studies for an hour or two, the school's show begins in the morning, when a school holds one,
// and her mother leaves for work early and is back within the day.
constexpr ElapsedTimeStories kOverAnHour{
    {{{5, 9}, {1, 2}, {1, 59}}, {{7, 8}, {1, 3}, {1, 59}}, {{5, 8}, {3, 8}, {1, 59}}}};

void AddElapsedTimeCode(CodeTable& table, const QString& code, Whole unit, const ElapsedTimeStories& stories,
                        SourcePlace where = SourcePlace::current()) {
  table.Add(
      code,
      [unit, stories](Problem& problem, RandomSource& random) {
        problem.QuestionType = random.RandomBetween(0, 1);  // 1 tells the times as minutes to the hour
        problem.ClockLevel = random.RandomBetween(1, 2);    // 1 asks for the end, 2 for the time taken
        problem.ProblemMode = random.RandomBetween(1, 3);
        problem.UnitIndex = unit;

        const ElapsedTimeStory& story = stories[problem.ProblemMode - 1];
        const TimeAmount start{story.StartHour.Draw(random), DrawSmallPart(random)};
        const TimeAmount elapsed{story.Hours.Draw(random), story.Minutes.Draw(random)};
        const Whole end = start.InSmallUnits(kSixty) + elapsed.InSmallUnits(kSixty);
        problem.SetQuantities(start, TimeAmount::FromSmallUnits(end, kSixty));
        problem.AnswerBig = elapsed.Big;
        problem.AnswerSmall = elapsed.Small;
      },
      where);
}

// What the second number of a pair must keep to, given the first.
// A difference of the big parts of at least 2 keeps the amounts a whole big unit apart, whatever their small parts.
enum class Tie { None, SumAtMost, ProductAtMost, LessByAtLeast, LessByTwoToBound, MoreByAtLeast };
using enum Tie;

struct PairRule {
  WholeRange First;
  WholeRange Second;
  Tie Tied = None;
  Whole Bound = 0;                       // of the tie
  WholeRange FirstSmall{1, kSixty - 1};  // the small part of the first amount

  WholeRange SecondAfter(Whole first) const {
    if (Tied == SumAtMost) return Second.UpTo(Bound - first);
    if (Tied == ProductAtMost) return Second.UpTo(Bound / first);
    if (Tied == LessByAtLeast) return Second.UpTo(first - Bound);
    if (Tied == LessByTwoToBound) return {std::max(Second.Low, first - Bound), std::min(Second.High, first - 2)};
    if (Tied == MoreByAtLeast) return {first + Bound, Second.High};
    return Second;
  }

  std::pair<Whole, Whole> Draw(RandomSource& random) const {
    const Whole first = First.Draw(random);
    return {first, SecondAfter(first).Draw(random)};
  }
};

// Three stories in minutes and seconds, then three in hours and minutes.
using StoryRules = std::array<PairRule, 6>;

const PairRule& RuleOf(const StoryRules& rules, Whole unit, Whole story) {
  return rules[(unit == 1 ? 0 : 3) + std::clamp<Whole>(story, 1, 3) - 1];
}

// A story in minutes and seconds stays within an hour, amounts, sum and product alike, as the textbooks keep it: a
// children's programme and a concert on television, two stages of a cycling race, two problems of a contest.
// In hours: a family sets out by car between five in the morning and three in the afternoon and arrives the same day,
// a table or a cabinet takes a workshop a few hours, and the train from Hà Nội to Huế takes some half a day, from Huế
// on nearly a day.
constexpr StoryRules kAddends{{
    {{5, 30}, {5, 58}, SumAtMost, 58},
    {{15, 40}, {15, 40}, SumAtMost, 58},
    {{1, 20}, {1, 20}},
    {{5, 15}, {1, 8}, SumAtMost, 22},
    {{2, 10}, {3, 16}},
    {{10, 14}, {15, 22}},
}};

// The stories in minutes draw the larger amount first, those in hours the smaller; the two stand a whole big unit
// apart, so that no difference is told as "0 giờ" or "0 phút". Two riders of one stage of a race come in within a few
// minutes of each other.
constexpr StoryRules kDifferenceTerms{{
    {{10, 59}, {5, 30}, LessByAtLeast, 3},
    {{15, 59}, {10, 57}, LessByTwoToBound, 5},
    {{3, 30}, {1, 28}, LessByAtLeast, 2},
    {{5, 15}, {6, 23}, MoreByAtLeast, 2},
    {{2, 10}, {3, 16}, MoreByAtLeast, 2},
    {{2, 4}, {6, 12}, MoreByAtLeast, 3},
}};

// What one thing takes, and how many there are: a class plants and tends a tree in a few minutes, and its session
// lasts up to an hour; a lap of the schoolyard takes a minute or two, and a pupil runs a few in a lesson of physical
// education; an exercise at home takes up to a quarter of an hour, under an hour's homework in all; a bicycle takes
// a factory an hour or two, an orbit of the earth an hour and a half (never under the hour and twenty-five minutes it
// takes at the least), and the flight from Hà Nội to Thành phố Hồ Chí Minh two hours and a little, which the train
// takes twelve to sixteen times over.
constexpr StoryRules kAmountAndFactor{{
    {{3, 8}, {5, 15}, ProductAtMost, 45},
    {{1, 2}, {3, 8}},
    {{3, 15}, {2, 5}, ProductAtMost, 55},
    {{1, 2}, {2, 8}},
    {{1, 1}, {2, 16}, None, 0, {25, 45}},
    {{2, 2}, {12, 16}, None, 0, {5, 30}},
}};

void Store(Problem& problem, const TimeSum& sum) { problem.SetQuantities(sum.First, sum.Second); }

void Store(Problem& problem, const TimeScaling& scaling) {
  problem.SetQuantities(scaling.Amount, {});
  problem.QuestionType = scaling.Factor;
}

template <typename Make>
void AddOperationCode(CodeTable& table, const QString& code, Operation operation, Make make,
                      SourcePlace where = SourcePlace::current()) {
  table.Add(
      code,
      [operation, make](Problem& problem, RandomSource& random) {
        problem.SetOperation(operation);
        problem.UnitIndex = random.RandomBetween(1, 2);
        problem.ProblemMode = random.RandomBetween(1, 3);
        Store(problem, make(random, problem.UnitIndex, problem.ProblemMode));
      },
      where);
}

}  // namespace

TimeSum MakeTimeStorySum(RandomSource& random, Whole unit, Whole story) {
  const auto [first, second] = RuleOf(kAddends, unit, story).Draw(random);
  return {unit, Operation::Add, {first, DrawSmallPart(random)}, {second, DrawSmallPart(random)}};
}

TimeSum MakeTimeStoryDifference(RandomSource& random, Whole unit, Whole story) {
  const auto [a, b] = RuleOf(kDifferenceTerms, unit, story).Draw(random);
  return {unit, Operation::Subtract, {std::max(a, b), DrawSmallPart(random)}, {std::min(a, b), DrawSmallPart(random)}};
}

TimeScaling MakeTimeStoryProduct(RandomSource& random, Whole unit, Whole story) {
  const PairRule& rule = RuleOf(kAmountAndFactor, unit, story);
  const auto [big, factor] = rule.Draw(random);
  return {unit, {big, rule.FirstSmall.Draw(random)}, factor};
}

TimeScalingRanges TimeScalingRangesOf(Whole unit, Whole story) {
  const PairRule& rule = RuleOf(kAmountAndFactor, unit, story);
  return {rule.First, rule.Second, rule.Tied == ProductAtMost ? rule.Bound : 0};
}

// A whole number of hours or minutes is told without "0 phút" or "0 giây", which the story cannot leave out: such a
// product is drawn again.
TimeScaling MakeTimeStoryQuotient(RandomSource& random, Whole unit, Whole story) {
  for (;;) {
    const TimeScaling product = MakeTimeStoryProduct(random, unit, story);
    const Whole dividend = product.Amount.InSmallUnits(kSixty) * product.Factor;
    if (dividend % kSixty != 0) return {unit, TimeAmount::FromSmallUnits(dividend, kSixty), product.Factor};
  }
}

void AddTimeStoryCodes(CodeTable& table) {
  AddElapsedTimeCode(table, "T3203a", 1, kUnderAnHour);
  AddElapsedTimeCode(table, "T3203b", 2, kOverAnHour);
  AddOperationCode(table, "T5205a", Operation::Add, MakeTimeStorySum);
  AddOperationCode(table, "T5205b", Operation::Subtract, MakeTimeStoryDifference);
  AddOperationCode(table, "T5205c", Operation::Multiply, MakeTimeStoryProduct);
  AddOperationCode(table, "T5205d", Operation::Divide, MakeTimeStoryQuotient);
}

}  // namespace quorvia
