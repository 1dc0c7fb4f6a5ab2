#pragma once

#include <QString>

#include <vector>

#include "core/arithmetic.h"
#include "core/random.h"
#include "core/tables/records.h"

namespace quorvia {

// What somebody buys: goods of a kind (1 for school, 2 for the home, 3 food) at their prices, and for the change the
// amount taken along.
struct Shopping {
  Whole Category = 1;
  bool AsksChange = false;
  std::vector<Whole> Prices;
  Whole Money = 0;
};

struct ShoppingWords {
  QString Items;     // "Mẹ đi chợ mua 500 đồng hành, 300 đồng tỏi."
  QString Question;  // "Hỏi mẹ đã mua hết bao nhiêu tiền?"
};

// The buyer is drawn among those that suit the kind of goods; `names` go with the prices in order.
ShoppingWords ShoppingSentences(const Shopping& shopping, const std::vector<QString>& names, RandomSource& random);

class MediaLibrary;

// The goods of a price level and kind in the table of goods, their names and pictures trimmed; none when the table is
// missing.
std::vector<ThingRecord> GoodsOf(MediaLibrary& media, Whole level, Whole category);
// Goods drawn with the prices that a shop asks for them: each within its own prices, in the level's steps, and all
// together below nine tenths of the level's limit. Fewer goods than asked where no more fit that sum; none where the
// table has too few.
struct PricedGoods {
  std::vector<ThingRecord> Goods;
  std::vector<Whole> Prices;
};
PricedGoods DrawPricedGoods(const std::vector<ThingRecord>& goods, Whole level, Whole count, RandomSource& random);
// For each price a good that a shop asks it for, no two alike; where none is left, one whose prices lie nearest, as
// for a teacher's prices. Fewer than the prices where the goods are fewer.
std::vector<ThingRecord> GoodsForPrices(const std::vector<ThingRecord>& goods, const std::vector<Whole>& prices,
                                        RandomSource& random);
// The picture of a good, a note or a coin.
inline QString MoneyPicture(const QString& file) { return QString("Khac/TienVN/") + file; }

}  // namespace quorvia
