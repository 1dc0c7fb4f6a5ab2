/*
 * Draws banknotes and price lists for the money exercises. Prices are first drawn by DrawCappedSum
 * in units of a price step and multiplied up afterwards, so each one is a whole number of steps
 * and their total keeps to the cap.
 */
#include "generators/money/prices.h"

#include <algorithm>

namespace quorvia {

void DrawShownNotes(Whole level, Problem& problem, RandomSource& random) {
  const auto draw_note = [&] {
    const Whole tenths = level == 1 ? random.RandomItem({1, 2, 5}) : random.RandomItem({1, 2, 5, 10});
    return tenths * MoneyLevelLimit(level) / 10;
  };
  problem.NumberLimit = random.RandomBetween(2, level == 1 ? 3 : 4);
  problem.MoneyAmount2 = draw_note();
  problem.MoneyAmount1 = draw_note();
  problem.MoneyAmount4 = draw_note();
  problem.ItemList = {problem.MoneyAmount2, problem.MoneyAmount1, problem.MoneyAmount4};
  if (level > 1) {
    problem.MoneyAmount3 = draw_note();
    problem.ItemList.push_back(problem.MoneyAmount3);
  }
}

std::vector<Whole> DrawCappedSum(RandomSource& random, Whole count, const CappedSum& sum) {
  std::vector<Whole> terms;
  Whole left = sum.Cap;
  for (Whole to_come = count - 1; to_come >= 0; --to_come) {
    // With LeastTerm 1, Reserve 1, Cap 8 and three terms, the first is 1 to 6; after a 4, the
    // second is 1 to 3. The cap must cover LeastTerm plus one Reserve for each later term, or the
    // first range is empty.
    terms.push_back(random.RandomBetween(sum.LeastTerm, left - to_come * sum.Reserve));
    left -= terms.back();
  }
  return terms;
}

// Nothing costs less than a tenth of the level's limit: at level 3 no meat or fish comes at 1000 đồng.
ShoppingList DrawShoppingList(RandomSource& random, Whole level, Whole count) {
  const Whole tenth = MoneyLevelLimit(level) / 10;
  const Whole step = PriceStep(level);
  ShoppingList list{
      .Prices = DrawCappedSum(random, count,
                              {.LeastTerm = tenth / step, .Reserve = tenth / step, .Cap = (9 * tenth - 1) / step})};
  Whole total = 0;
  for (Whole& price : list.Prices) {
    price *= step;
    total += price;
  }
  // The total is under nine tenths, so the lower bound is at most 9. At level 2 a total of 3400
  // gives 4 to 9, which is 4000 to 9000 đồng.
  list.Money = tenth * random.RandomBetween(total / tenth + 1, 9);
  return list;
}

std::vector<Whole> DrawComparedPrices(RandomSource& random, Whole level, Whole count) {
  const Whole limit = MoneyLevelLimit(level);
  const Whole step = GoodsPriceStep(level);
  std::vector<Whole> prices = DrawCappedSum(
      random, count, {.LeastTerm = limit / 10 / step, .Reserve = limit / 10 / step, .Cap = (limit - 1) / step});
  for (Whole& price : prices) price *= step;
  return prices;
}

}  // namespace quorvia
