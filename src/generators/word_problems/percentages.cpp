#include "generators/word_problems/percentages.h"

#include <cmath>

#include "generators/calculation/decimal/percentage.h"
#include "generators/whole_range.h"

namespace quorvia {
namespace {

constexpr Whole kLeastWhole = 10;
constexpr Whole kMostWhole = 1000;
constexpr Whole kLeastPercent = 1;
constexpr Whole kMostPercent = 99;

Whole AsWhole(double value) { return static_cast<Whole>(std::llround(value)); }

// P % of 100 is P, and of 1000 it is ten times P: a whole of either gives the answer at sight.
bool GivesItsAnswerAtSight(Whole whole) { return whole == 100 || whole == 1000; }
constexpr int kMostDraws = 100;

}  // namespace

void DrawPercentNumbers(Problem& problem, const PercentRecord* story, RandomSource& random) {
  WholeRange wholes{kLeastWhole, kMostWhole};
  WholeRange percents{kLeastPercent, kMostPercent};
  Whole places = 2;
  if (story) {
    wholes = {AsWhole(story->LeastA), AsWhole(story->MostA)};
    percents = {AsWhole(story->LeastP), AsWhole(story->MostP)};
    places = 0;
    // A bank takes a sum of money in round sums, a whole number of tenths of the least the story names, at a rate
    // of whole tenths of a per cent, such as 0,6 % a month; a step of a thousand đồng leaves the interest whole.
    if (story->Unit.trimmed() == u"đồng") {
      const Whole step = std::max<Whole>(1000, wholes.Low / 10);
      const Whole sum = step * random.RandomBetween(DivideRoundingUp(wholes.Low, step), wholes.High / step);
      const Whole tenths = random.RandomBetween(std::llround(std::ceil(story->LeastP * 10 - 1e-9)),
                                                std::llround(std::floor(story->MostP * 10 + 1e-9)));
      problem.SetOperands({sum}, {sum * tenths / 1000});
      problem.SetResultDecimal(ScaledDecimal{tenths, 1}.Trimmed());
      return;
    }
  }
  PercentageData drawn;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    drawn = MakeWholePartPercentage(random, wholes.Low, wholes.High, percents.Low, percents.High, places);
    if (!GivesItsAnswerAtSight(drawn.Base)) break;
  }
  problem.SetOperands({drawn.Base}, {drawn.Part});
  problem.SetResultDecimal(drawn.Percent.Trimmed());
}

}  // namespace quorvia
