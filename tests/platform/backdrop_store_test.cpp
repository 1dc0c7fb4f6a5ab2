/*
 * Writes a rendering for one picture and size into a cache folder, reads it back, and checks what
 * must come back null: another size, an empty cache path, a shortened file and a changed source
 * file. The steps share one folder and build on each other, so the count of files near the end
 * depends on the writes before it.
 */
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

  // One row of pixels more than the 64 by 48 that was kept is already another size.
  EXPECT_TRUE(BackdropStore(cache, picture, {64, 49}).Read().isNull());
  EXPECT_TRUE(BackdropStore({}, picture, rendering.size()).Read().isNull());

  // A cut file is drawn anew.
  const QStringList kept = QDir(cache).entryList(QDir::Files);
  ASSERT_EQ(kept.size(), 1);
  QFile stored(QDir(cache).filePath(kept.front()));
  ASSERT_TRUE(stored.resize(stored.size() - 1));
  EXPECT_TRUE(store.Read().isNull());

  // Another size is kept beside it; a changed picture takes the place of its rendering at that size.
  QImage smaller = rendering.scaled(32, 24);
  BackdropStore(cache, picture, smaller.size()).Write(smaller);
  // The added line break leaves the drawing as it was and changes only the file, which must be
  // enough to disown the old rendering.
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write("\n");
  file.close();
  const Picture changed = Picture::FromFile(svg);
  const BackdropStore changed_store(cache, changed, rendering.size());
  EXPECT_TRUE(changed_store.Read().isNull());
  changed_store.Write(rendering);
  EXPECT_EQ(changed_store.Read(), rendering);
  EXPECT_EQ(QDir(cache).entryList(QDir::Files).size(), 2);
  EXPECT_EQ(BackdropStore(cache, changed, smaller.size()).Read(), QImage());
}

}  // namespace
}  // namespace quorvia
