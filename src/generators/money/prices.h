#pragma once

#include <vector>

#include "core/problem.h"
#include "core/random.h"

// Lists of prices whose total stays within a bound.
namespace quorvia {

// Money comes in levels 1 to 3: sums up to 1000, 10 000 and 100 000 đồng.
inline Whole MoneyLevelLimit(Whole level) { return Pow10(level + 2); }

// What a shop asks comes in whole hundreds of đồng, and in whole thousands at level 3.
inline Whole PriceStep(Whole level) { return level == 3 ? 1000 : 100; }

// Goods below 10 000 đồng cost whole halves of a thousand, as "3500 đồng", not "3700 đồng".
inline Whole GoodsPriceStep(Whole level) { return level == 2 ? 500 : PriceStep(level); }

// The banknotes of a level that a problem shows: 2 to 3 of them count at level 1, 2 to 4 above (NumberLimit). Three
// notes are drawn, MoneyAmount2, 1 and 4, and above level 1 a fourth, MoneyAmount3; ItemList lists them in that order.
void DrawShownNotes(Whole level, Problem& problem, RandomSource& random);

struct CappedSum {
  Whole LeastTerm = 0;
  Whole Reserve = 0;  // what each term leaves of the cap for every term still to come; at least LeastTerm
  Whole Cap = 0;
};

std::vector<Whole> DrawCappedSum(RandomSource& random, Whole count, const CappedSum& sum);

// The goods that somebody buys and the money taken along. The prices come in the level's steps and add up to less
// than nine tenths of its limit; the money is a whole number of tenths of the limit (of hundreds, thousands or ten
// thousands of đồng) and more than the total. At level 1 the hundreds add up without a carry and are taken from the
// money without a borrow.
struct ShoppingList {
  std::vector<Whole> Prices;
  Whole Money = 0;
};

ShoppingList DrawShoppingList(RandomSource& random, Whole level, Whole count);

// The goods one child holds in a money comparison: prices in the level's steps for goods, none under a tenth of its
// limit, and together under the limit. At level 1 they are whole hundreds, so they add up without a carry.
std::vector<Whole> DrawComparedPrices(RandomSource& random, Whole level, Whole count);

}  // namespace quorvia
