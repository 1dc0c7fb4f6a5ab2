#include "exercises/measures/money/money_words.h"

#include <QStringList>

#include "core/tables/data_source.h"
#include "core/text.h"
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

}  // namespace

std::vector<DataStructure> GoodsOf(MediaLibrary& media, Whole level, Whole category) {
  const auto table = DataSource::LoadItems(media.FindFile(kMoneyItemList));
  if (!table) return {};
  std::vector<DataStructure> goods = DataSource::Search(*table, level, category);
  for (DataStructure& good : goods) {
    good.Name = good.Name.trimmed();
    good.FileAnh = good.FileAnh.trimmed();
  }
  return goods;
}

ShoppingWords ShoppingSentences(const Shopping& shopping, const std::vector<QString>& names, RandomSource& random) {
  const auto& buyers = kBuyers[std::clamp<Whole>(shopping.Category, 1, 3) - 1];
  const Buyer& buyer = buyers[random.RandomBetween(0, static_cast<Whole>(buyers.size()) - 1)];
  QStringList pieces;
  for (std::size_t i = 0; i < shopping.Prices.size(); ++i) {
    const QString name = i < names.size() ? names[i] : QString();
    pieces << QString("%1 đồng %2").arg(shopping.Prices[i]).arg(name).trimmed();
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
