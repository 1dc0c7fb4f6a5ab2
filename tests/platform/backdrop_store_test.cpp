#include "platform/stage/backdrop_store.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/media/picture.h"
#include "support/testing.h"

namespace quorvia {
namespace {

TEST(BackdropStore, GivesBackWhatItKeptForTheSameFileAndSizeOnly) {
  const QTemporaryDir folder;
  const QString svg = folder.filePath("sky.svg");
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30" fill="#3a7"/></svg>)");
  file.close();
  const Picture picture = Picture::FromFile(svg);
  const QString cache = folder.filePath("cache");

  QImage rendering(64, 48, QImage::Format_RGB32);
  rendering.fill(QColor(10, 120, 200));
  QPainter(&rendering).fillRect(5, 5, 20, 10, Qt::yellow);
  const BackdropStore store(cache, picture, rendering.size());
  EXPECT_TRUE(store.Read().isNull());
  store.Write(rendering);
  EXPECT_EQ(store.Read(), rendering);

  EXPECT_TRUE(BackdropStore(cache, picture, {64, 49}).Read().isNull());
  EXPECT_TRUE(BackdropStore({}, picture, rendering.size()).Read().isNull());

  // A cut file is drawn anew.
  const QStringList kept = QDir(cache).entryList(QDir::Files);
  ASSERT_EQ(kept.size(), 1);
  QFile stored(QDir(cache).filePath(kept.front()));
  ASSERT_TRUE(stored.resize(stored.size() - 1));
  EXPECT_TRUE(store.Read().isNull());
}

}  // namespace
}  // namespace quorvia
