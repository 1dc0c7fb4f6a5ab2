#include "exercises/measures/money/money_words.h"

#include <QStringList>

#include <numeric>

#include "core/numbers/random_lists.h"
#include "core/tables/data_source.h"
#include "core/text.h"
#include "generators/money/prices.h"
#include "generators/whole_range.h"
#include "platform/media/media_library.h"

namespace quorvia {
namespace {

struct Buyer {
  const char* Opening;
  const char* ChangeOpening;  // where it differs
  const char* Who;            // as the question names the buyer, and how
  const char* Spent;
};

// By kind of goods.
const std::vector<Buyer> kBuyers[] = {
    {{"Mẹ vào cửa hàng mua ", nullptr, "mẹ", "mua hết"},
     {"Mẹ đưa em vào cửa hàng mua ", nullptr, "mẹ", "mua hết"},
     {"Bố vào siêu thị mua ", "Bố đưa em đi siêu thị mua ", "bố", "mua hết"},
     {"Bố đưa em vào siêu thị mua ", "Bố vào siêu thị mua ", "bố", "mua hết"}},
    {{"Mẹ em mua ", nullptr, "mẹ", "mua hết"},
     {"Ba và mẹ đi mua ", nullptr, "ba và mẹ", "mua hết"},
     {"Bố em mua ", nullptr, "bố", "đã mua hết"}},
    {{"Mẹ đi chợ mua ", nullptr, "mẹ", "đã mua hết"}, {"Bà đi chợ mua ", nullptr, "bà", "đã mua hết"}},
};

// The least and the most that a good may cost at a level, in its steps and within what the level's sums allow.
struct PriceRange {
  Whole Least;
  Whole Most;
};

PriceRange RangeOf(const ThingRecord& good, Whole level) {
  const Whole step = GoodsPriceStep(level);
  const Whole tenth = MoneyLevelLimit(level) / 10;
  const Whole cap = 9 * tenth - 1;
  const Whole least = DivideRoundingUp(std::max(good.LeastPrice, tenth), step) * step;
  const Whole most = (good.MostPrice > 0 ? std::min(good.MostPrice, cap) : cap) / step * step;
  return {least, std::max(least, most)};
}

bool IsAskedFor(const ThingRecord& good, Whole price) {
  return good.LeastPrice <= price && (good.MostPrice == 0 || price <= good.MostPrice);
}

Whole DistanceFromPrices(const ThingRecord& good, Whole price) {
  if (price < good.LeastPrice) return good.LeastPrice - price;
  return good.MostPrice > 0 && price > good.MostPrice ? price - good.MostPrice : 0;
}

// Gives prices[at] and every price after it a good of its own in `order`, as IsAskedFor allows.
bool MatchFrom(std::size_t at, const std::vector<Whole>& prices, const std::vector<ThingRecord>& goods,
               const std::vector<Whole>& order, std::vector<bool>& used, std::vector<Whole>& chosen) {
  if (at == prices.size()) return true;
  for (const Whole index : order) {
    if (used[index] || !IsAskedFor(goods[index], prices[at])) continue;
    used[index] = true;
    chosen[at] = index;
    if (MatchFrom(at + 1, prices, goods, order, used, chosen)) return true;
    used[index] = false;
  }
  return false;
}

}  // namespace

PricedGoods DrawPricedGoods(const std::vector<ThingRecord>& goods, Whole level, Whole count, RandomSource& random) {
  constexpr int kAttempts = 20;
  const Whole step = GoodsPriceStep(level);
  const Whole cap = 9 * MoneyLevelLimit(level) / 10 - 1;
  for (Whole n = std::min<Whole>(count, std::ssize(goods)); n >= 1; --n) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      PricedGoods drawn;
      Whole least_left = 0;
      for (const Whole at : RandomPicks(random, std::ssize(goods) - 1, 0, n)) {
        drawn.Goods.push_back(goods[at]);
        least_left += RangeOf(goods[at], level).Least;
      }
      if (least_left > cap) continue;
      // Each good at any of its prices, as long as the whole stays under the cap. Where that is seldom, each good
      // takes an equal share of the room left above the least prices: cutting the last prices down to what is left
      // would make nearly every list add up to just under the cap.
      for (int fair = 0; fair < kAttempts; ++fair) {
        drawn.Prices.clear();
        for (const ThingRecord& good : drawn.Goods) {
          const PriceRange range = RangeOf(good, level);
          drawn.Prices.push_back(step * random.RandomBetween(range.Least / step, range.Most / step));
        }
        if (std::accumulate(drawn.Prices.begin(), drawn.Prices.end(), Whole{0}) <= cap) return drawn;
      }
      drawn.Prices.clear();
      const Whole share = (cap - least_left) / std::ssize(drawn.Goods) / step;
      for (const ThingRecord& good : drawn.Goods) {
        const PriceRange range = RangeOf(good, level);
        const Whole most = std::min(range.Most / step, range.Least / step + share);
        drawn.Prices.push_back(step * random.RandomBetween(range.Least / step, most));
      }
      return drawn;
    }
  }
  return {};
}

std::vector<ThingRecord> GoodsForPrices(const std::vector<ThingRecord>& goods, const std::vector<Whole>& prices,
                                        RandomSource& random) {
  const Whole size = std::ssize(goods);
  if (size < std::ssize(prices)) return {};
  const std::vector<Whole> order = RandomPicks(random, size - 1, 0, size);
  std::vector<bool> used(goods.size());
  std::vector<Whole> chosen(prices.size());
  if (!MatchFrom(0, prices, goods, order, used, chosen)) {
    used.assign(goods.size(), false);
    for (std::size_t at = 0; at < prices.size(); ++at) {
      std::optional<Whole> nearest;
      for (const Whole index : order) {
        if (used[index]) continue;
        const Whole distance = DistanceFromPrices(goods[index], prices[at]);
        if (!nearest || distance < DistanceFromPrices(goods[*nearest], prices[at])) nearest = index;
      }
      used[*nearest] = true;
      chosen[at] = *nearest;
    }
  }
  std::vector<ThingRecord> matched;
  for (const Whole index : chosen) matched.push_back(goods[index]);
  return matched;
}

std::vector<ThingRecord> GoodsOf(MediaLibrary& media, Whole level, Whole category) {
  const auto table = DataSource::LoadGoods(media.FindFile(kMoneyItemList));
  if (!table) return {};
  std::vector<ThingRecord> goods = DataSource::Search(*table, level, category);
  for (ThingRecord& good : goods) {
    good.Name = good.Name.trimmed();
    good.PictureFile = good.PictureFile.trimmed();
  }
  return goods;
}

ShoppingWords ShoppingSentences(const Shopping& shopping, const std::vector<QString>& names, RandomSource& random) {
  const auto& buyers = kBuyers[std::clamp<Whole>(shopping.Category, 1, 3) - 1];
  const Buyer& buyer = buyers[random.RandomBetween(0, static_cast<Whole>(buyers.size()) - 1)];
  QStringList pieces;
  for (std::size_t i = 0; i < shopping.Prices.size(); ++i) {
    const QString name = i < names.size() ? names[i] : QString();
    // "mua thịt hết 70 000 đồng": the price after the good, as said of things sold by the piece as much as by weight.
    pieces << (name.isEmpty() ? QString("%1 đồng").arg(shopping.Prices[i])
                              : QString("%1 hết %2 đồng").arg(name).arg(shopping.Prices[i]));
  }
  const QString opening = shopping.AsksChange && buyer.ChangeOpening ? buyer.ChangeOpening : buyer.Opening;
  ShoppingWords words{opening + pieces.join(", ") + "."};
  if (shopping.AsksChange) {
    words.Question = QString("%1 mang theo %2 đồng. Hỏi sau khi mua %3 còn lại bao nhiêu tiền?")
                         .arg(Capitalised(buyer.Who))
                         .arg(shopping.Money)
                         .arg(buyer.Who);
  } else {
    words.Question = QString("Hỏi %1 %2 bao nhiêu tiền?").arg(buyer.Who).arg(buyer.Spent);
  }
  return words;
}

}  // namespace quorvia
