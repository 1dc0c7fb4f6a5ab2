#include <QDir>

#include "core/tables/data_source.h"
#include "platform/look.h"
#include "platform/media/media_library.h"
#include "support/testing.h"

namespace quorvia {
namespace {

// The shopping problems take up to five goods of one price level and kind, at their prices, and write
// "<price> đồng <name>".
TEST(MoneyGoods, EveryLevelAndKindHasSixGoodsWithTheirPictures) {
  const auto items = DataSource::LoadGoods(QDir(ProgramDir()).filePath(QString("Common/") + kMoneyItemList));
  ASSERT_TRUE(items);
  MediaLibrary media(ProgramDir());
  for (const ThingRecord& item : *items) {
    SCOPED_TRACE(item.Name);
    EXPECT_EQ(item.Name, item.Name.toLower());
    EXPECT_FALSE(item.Name.contains(u','));
    // Its prices are of its level: from a tenth of the level's limit to below nine tenths.
    const Whole limit = Pow10(item.PriceLevel + 2);
    EXPECT_GE(item.LeastPrice, limit / 10);
    EXPECT_LE(item.LeastPrice, item.MostPrice);
    EXPECT_LT(item.MostPrice, 9 * limit / 10);
    const Picture picture = media.FindPicture(QString("Khac/TienVN/") + item.PictureFile);
    ASSERT_FALSE(picture.IsNull());
    EXPECT_LE(picture.Size().width(), 100 * kTwipsPerPixel);
    EXPECT_LE(picture.Size().height(), 100 * kTwipsPerPixel);
  }
  for (Whole level = 1; level <= 3; ++level) {
    for (Whole category = 1; category <= 3; ++category) {
      EXPECT_GE(DataSource::Search(*items, level, category).size(), 6U) << level << " " << category;
    }
  }
}

}  // namespace
}  // namespace quorvia
