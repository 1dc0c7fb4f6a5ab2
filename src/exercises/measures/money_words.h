#pragma once

#include <QString>

#include <vector>

#include "core/random.h"
#include "core/arithmetic.h"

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

}  // namespace quorvia
