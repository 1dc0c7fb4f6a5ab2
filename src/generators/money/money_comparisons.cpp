#include "generators/money/money_comparisons.h"

#include <algorithm>

#include "generators/money/prices.h"
#include "generators/whole_range.h"

namespace quorvia {
namespace {

// A round amount of the level to be changed into the notes of a set. Fineness 1 is a whole number of tenths of the
// level's limit with the set of three notes, 2 of hundredths with six, 3 of thousandths with nine. An amount that is
// itself one of the notes needs no change, so it is never asked.
void MakeAmount(Whole level, WholeRange finenesses, Problem& problem, RandomSource& random) {
  const Whole fineness = finenesses.Draw(random);
  const Whole steps = Pow10(fineness);
  const std::vector<Whole> notes = ChangeNotes(level, fineness);
  problem.UnitIndex = level;
  problem.ProblemOption = fineness;
  do {
    problem.ResultValue = MoneyLevelLimit(level) / steps * random.RandomBetween(steps / 10, steps);
  } while (std::ranges::find(notes, problem.ResultValue) != notes.end());
}

using enum MoneyCompared;

// How many pieces each child has, by what is compared and by level.
constexpr WholeRange kPieces[3][3] = {
    {{1, 3}, {2, 4}, {2, 5}},  // coins
    {{1, 3}, {2, 3}, {1, 3}},  // notes
    {{1, 3}, {2, 4}, {2, 4}},  // goods
};

// The goods are numbered from 1.
std::vector<Whole> DrawPriceList(RandomSource& random, Whole level, Whole count) {
  std::vector<Whole> list = DrawComparedPrices(random, level, count);
  list.insert(list.begin(), 0);
  return list;
}

// AnswerBig belongs to the first child and AnswerSmall to the second: their sums, or how many pieces they have.
void MakeComparison(Whole level, MoneyCompared compared, Problem& problem, RandomSource& random) {
  problem.UnitIndex = level;
  SetCompared(problem, compared);
  if (compared == Amounts) {
    // Two sums a shop names, in the level's price steps: equal, or one or two steps apart.
    const Whole step = PriceStep(level);
    const Whole least = MoneyLevelLimit(level) / 10 / step;
    const Whole most = (MoneyLevelLimit(level) - 1) / step;
    const Whole big = random.RandomBetween(least, most);
    const Whole direction = random.RandomBetween(-1, 1);
    problem.AnswerBig = big * step;
    problem.AnswerSmall = std::clamp(big + direction * random.RandomBetween(1, 2), least, most) * step;
    return;
  }
  const WholeRange pieces = kPieces[static_cast<int>(compared) - 1][level - 1];
  problem.AnswerBig = pieces.Draw(random);
  problem.AnswerSmall = pieces.Draw(random);
  if (compared == Goods) {
    problem.ProblemMode = random.RandomBetween(1, 3);  // the category of the goods
    problem.NumberList = DrawPriceList(random, level, problem.AnswerBig);
    problem.ItemList = DrawPriceList(random, level, problem.AnswerSmall);
  }
}

}  // namespace

std::vector<Whole> ChangeNotes(Whole level, Whole set) {
  if (set < 1 || set > 3 || level < 1 || level > 3 || set > level) return {};
  const Whole largest_group = Pow10(level - 1);
  std::vector<Whole> notes;
  for (Whole group = largest_group / Pow10(set - 1); group <= largest_group; group *= 10) {
    for (const Whole note : {100, 200, 500}) notes.push_back(note * group);
  }
  return notes;
}

void AddMoneyComparisonCodes(CodeTable& table) {
  const auto amount = [](Whole level, WholeRange finenesses) -> CodeTable::Case {
    return std::bind_front(MakeAmount, level, finenesses);
  };
  const std::array finest_amounts{amount(1, {1, 1}), amount(2, {2, 2}), amount(3, {2, 3})};
  table.Add("TVN2204", finest_amounts[0]);
  table.Add("TVN3204", amount(2, {1, 1}));
  table.Add("TVN3205", finest_amounts[1]);
  table.Add("TVN3213", amount(3, {1, 1}));
  table.Add("TVN3214", finest_amounts[2]);
  table.Add("TVNS5206", [finest_amounts](Problem& problem, RandomSource& random) {
    random.RandomItem(finest_amounts)(problem, random);
  });

  const std::pair<const char*, WholeRange> levels_by_stem[] = {
      {"TVN2203", {1, 1}}, {"TVN3203", {2, 2}}, {"TVN3212", {3, 3}}, {"TVNS5205", {1, 3}}};
  const std::pair<const char*, MoneyCompared> kinds_by_suffix[] = {
      {"a", Coins}, {"b", Notes}, {"c", Goods}, {"d", Amounts}};
  for (const auto& [stem, levels] : levels_by_stem) {
    for (const auto& [suffix, compared] : kinds_by_suffix) {
      table.Add(QString(stem) + suffix, [levels = levels, compared = compared](Problem& problem, RandomSource& random) {
        MakeComparison(levels.Draw(random), compared, problem, random);
      });
    }
  }
  table.Add("TVN2203", [](Problem& problem, RandomSource& random) {
    MakeComparison(1, random.RandomItem({Coins, Notes, Goods, Amounts}), problem, random);
  });
}

}  // namespace quorvia
