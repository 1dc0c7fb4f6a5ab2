/*
 * Checks that a picture looks the same whichever way it is painted, that its size agrees with what
 * Qt's own readers tell, that far too large files are refused, that the media library adds art
 * late, and that renderings kept at one start serve the next. The painting tests mostly draw the
 * same thing twice over one ground and compare the pixels. The tests of starts go through Begin,
 * painting or Note, and then End, with one folder carrying the renderings from each start to the
 * next.
 */
#include "platform/media/picture.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtSvg/QSvgRenderer>

#include "platform/look.h"
#include "platform/media/media_library.h"
#include "platform/media/start_renderings.h"
#include "platform/stage/label.h"
#include "support/testing.h"

namespace quorvia {
namespace {

// Draws everything in fractions of the size, so the badge keeps its shape at any scale. At 1000 by
// 800 the pen is 50 wide and the ellipse is drawn in by 50 on each side, which leaves its stroke,
// 25 to either side of the outline, inside the area. The fill lets the ground show through, so
// wrong blending changes the pixels.
void DrawBadge(QPainter& painter, QSizeF size) {
  painter.setRenderHint(QPainter::Antialiasing);
  const double pen = size.width() / 20;
  painter.setPen(QPen(QColor(20, 40, 160), pen));
  painter.setBrush(QColor(240, 180, 30, 200));
  painter.drawEllipse(QRectF({}, size).adjusted(pen, pen, -pen, -pen));
  painter.fillRect(QRectF(size.width() / 3, size.height() / 3, size.width() / 4, size.height() / 5), Qt::white);
}

// The gradient covers the whole image first, since a new QImage holds undefined pixels; the green
// then takes the upper half.
QImage Ground() {
  QImage ground(90, 70, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&ground);
  painter.fillRect(ground.rect(), QLinearGradient(0, 0, 90, 70));
  painter.fillRect(0, 0, 90, 35, QColor(60, 150, 90));
  return ground;
}

// Gives the widest gap in any one channel, alpha included, not a sum: (10, 20, 30) against (12,
// 20, 25) gives 5. It walks the pixels of the first image, so the second must be at least as
// large.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      largest = std::max({largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                          std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
    }
  }
  return largest;
}

TEST(Picture, PaintedAsDrawnLooksAsDrawnStraightOnToTheFractionOfAPixel) {
  const Picture badge("badge", {1000, 800}, DrawBadge);
  struct Case {
    QPointF Place;
    double Scale;
  };
  for (const auto& [place, scale] : {Case{{0, 0}, 0.05}, Case{{123.4, 77.7}, 0.0613}, Case{{35, 210}, 0.0437}}) {
    SCOPED_TRACE(testing::Message() << place.x() << "," << place.y() << " by " << scale);
    QImage straight = Ground();
    QImage as_drawn = Ground();
    for (QImage* image : {&straight, &as_drawn}) {
      QPainter painter(image);
      // Set before the scale, this shift is in pixels of the image: the badge placed at (0, 0)
      // starts at pixel (0.37, 0.81), off the pixel grid.
      painter.translate(0.37, 0.81);
      painter.scale(scale, scale);
      const QRectF target(place, badge.Size());
      image == &straight ? badge.PaintUncached(painter, target) : badge.PaintAsDrawn(painter, target);
    }
    EXPECT_LE(LargestDifference(straight, as_drawn), 2);
  }
}

// An SVG is read only when it is first drawn, so its size comes from its root: it must be what reading tells.
void ExpectAsRead(const QString& path) {
  SCOPED_TRACE(path.toStdString());
  QSvgRenderer renderer(path);
  const Picture picture = Picture::FromFile(path);
  // Both must agree on refusing a file too; after that there is no size or drawing left to
  // compare.
  ASSERT_EQ(picture.IsNull(), !renderer.isValid());
  if (picture.IsNull()) return;
  EXPECT_EQ(picture.Size(), QSizeF(renderer.defaultSize()) * kTwipsPerPixel);
  // An image with no height would be null and could not be painted on, so a size of 40 by 0 is
  // drawn on 40 by 1.
  const QSize pixels = renderer.defaultSize().expandedTo({1, 1});
  QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
  QImage read(pixels, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  read.fill(Qt::transparent);
  {
    QPainter painter(&drawn);
    // Undoes the factor in the picture's size, so that one pixel of the SVG falls on one pixel of
    // the image, as it does for the renderer below.
    painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    picture.PaintUncached(painter, QRectF({}, picture.Size()));
  }
  QPainter painter(&read);
  renderer.render(&painter, QRectF(read.rect()));
  painter.end();
  EXPECT_EQ(drawn, read);
}

// Art registered for when it is wanted costs nothing until something is looked for in vain, and is then found.
TEST(MediaLibrary, RegistersArtForWhenItIsWantedOnTheFirstSearchInVain) {
  const QTemporaryDir folder;
  MediaLibrary media(folder.path());
  media.AddDrawing("Anh/at-once", QSizeF(10, 10), DrawBadge);
  int added = 0;
  media.AddWhenWanted([&added](MediaLibrary& later) {
    ++added;
    later.AddDrawing("Anh/later", QSizeF(20, 10), DrawBadge);
  });
  // The name is found in other letter case, and a search that succeeds must not call the function
  // registered above.
  EXPECT_FALSE(media.FindPicture("anh/AT-ONCE").IsNull());
  EXPECT_EQ(added, 0);
  // This search fails at first, which runs the function, and then has to find what it added. The
  // two vain searches that follow must not run it again.
  EXPECT_EQ(media.FindPicture("Anh/later").Size(), QSizeF(20, 10));
  EXPECT_TRUE(media.FindPicture("Anh/nowhere").IsNull());
  EXPECT_EQ(media.MakeMovie("Flash/nowhere.swf", nullptr), nullptr);
  EXPECT_EQ(added, 1);
  // Only names still not found after the late art was added are listed, in the order they were
  // asked for; "Anh/later" is not among them.
  EXPECT_EQ(media.TakeMissing(), QStringList({"Anh/nowhere", "Flash/nowhere.swf"}));
}

TEST(Picture, AnSvgIsAsLargeAndLooksAsReadingItTells) {
  const QTemporaryDir folder;
  // Begins with the bracket that closes the root tag, which each of the roots below leaves open.
  const QString body = R"(><rect x="2" y="3" width="30" height="20" fill="#3a7"/></svg>)";
  for (const char* root : {
           R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30")",
           R"(<?xml version="1.0"?><!-- a note --><svg xmlns="http://www.w3.org/2000/svg" width="40" height="30")",
           R"(<svg xmlns="http://www.w3.org/2000/svg" width="4cm" height="3cm")",
           R"(<svg xmlns="http://www.w3.org/2000/svg" width="40.6" height="30.2")",
           R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 41 29")",
           R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="0")",
           R"(<html width="40" height="30")",
       }) {
    QFile file(folder.filePath("drawing.svg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((QString(root) + body).toUtf8());
    file.close();
    ExpectAsRead(file.fileName());
  }
  QDirIterator shipped(ProgramDir() + "/Common", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
  while (shipped.hasNext()) ExpectAsRead(shipped.next());
}

// A PNG's size and scale are read from its chunks, not by the image reader: they must be what the reader tells.
void ExpectSizedAsRead(const QString& path) {
  SCOPED_TRACE(path.toStdString());
  QImageReader reader(path);
  // A file without that text gives 0, which is raised to 1. With "1.5", an image of 48 by 30
  // pixels has the size of one of 32 by 20.
  const double scale = std::max(1.0, reader.text("Scale").toDouble());
  EXPECT_EQ(Picture::FromFile(path).Size(), QSizeF(reader.size()) * kTwipsPerPixel / scale);
}

TEST(Picture, ARasterIsAsLargeAsTheImageReaderTells) {
  const QTemporaryDir folder;
  QImage image(48, 30, QImage::Format_ARGB32);
  image.fill(Qt::darkCyan);
  // The image keeps its text from one round to the next, so the round without a scale has to come
  // first.
  for (const QString scale : {"", "2", "1.5"}) {
    if (!scale.isEmpty()) image.setText("Scale", scale);
    const QString path = folder.filePath(QString("scaled%1.png").arg(scale));
    ASSERT_TRUE(image.save(path));
    ExpectSizedAsRead(path);
  }
  QDirIterator shipped(ProgramDir() + "/Common", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
  while (shipped.hasNext()) ExpectSizedAsRead(shipped.next());
}

// A picture put in place of one of the program's, whatever its name, is refused when it is far larger than any of
// theirs, in bytes or in pixels; one of their size is read.
TEST(Picture, OneFarLargerThanAnyOfTheProgramsIsRefused) {
  const QTemporaryDir folder;
  // Each circle takes 31 or 32 bytes, so 100 of them make about 3 kB and 40000 about 1.26 MB.
  const auto svg = [](int shapes) {
    QByteArray text = R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50">)";
    for (int i = 0; i < shapes; ++i)
      text += QByteArray(R"(<circle cx="25" cy="25" r=")") + QByteArray::number(i % 25) + R"("/>)";
    return text + "</svg>";
  };
  const auto raster = [](int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
  };
  const std::tuple<const char*, QByteArray, bool> cases[] = {
      {"small.svg", svg(100), true},          {"many shapes.svg", svg(40000), false},
      {"many shapes.png", svg(40000), false}, {"small.png", raster(256, 256), true},
      {"wide.png", raster(3000, 4), false},   {"tall.gif", raster(4, 3000), false},
  };
  for (const auto& [name, bytes, read] : cases) {
    const QString path = folder.filePath(name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    EXPECT_EQ(!Picture::FromFile(path).IsNull(), read) << name << ' ' << bytes.size();
  }
}

class StartRenderingsTest : public testing::Test {
 protected:
  // Runs after a failed assertion too, and before the folder is removed. Tests that end their last
  // start themselves get a second End here, so End has to bear being called with no start open.
  void TearDown() override { EndStart(); }

  void EndStart() {
    StartRenderings::End();
    // Work left in the global pool must be finished before the next Begin reads the folder or a
    // test changes the file in it.
    QThreadPool::globalInstance()->waitForDone();
  }

  QImage Filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
  }

  QTemporaryDir folder_;
};

TEST_F(StartRenderingsTest, GiveTheNextStartJustWhatThisOneShowed) {
  const QImage sign = Filled({8, 6}, QColor(200, 10, 10, 128));
  const QImage board = Filled({5, 9}, QColor(10, 90, 40));
  StartRenderings::Begin(folder_.path());
  EXPECT_TRUE(StartRenderings::Find("sign 8x6").isNull());
  StartRenderings::Note("sign 8x6", sign);
  StartRenderings::Note("board 5x9", board);
  EndStart();
  EXPECT_TRUE(StartRenderings::Find("sign 8x6").isNull());  // between starts

  StartRenderings::Begin(folder_.path());
  EXPECT_EQ(StartRenderings::Find("sign 8x6"), sign);
  EXPECT_EQ(StartRenderings::Find("board 5x9"), board);
  // Only the sign is noted in this start. The board was found but not noted, so it must be gone at
  // the next one: finding a rendering does not keep it.
  StartRenderings::Note("sign 8x6", sign);
  EndStart();

  StartRenderings::Begin(folder_.path());
  EXPECT_EQ(StartRenderings::Find("sign 8x6"), sign);
  EXPECT_TRUE(StartRenderings::Find("board 5x9").isNull());
  EndStart();

  // A cut file is drawn anew, and nothing is kept with no folder.
  QFile kept(folder_.filePath("start-renderings.raw"));
  ASSERT_TRUE(kept.resize(kept.size() - 1));
  StartRenderings::Begin(folder_.path());
  EXPECT_TRUE(StartRenderings::Find("sign 8x6").isNull());
  EndStart();
  StartRenderings::Begin({});
  StartRenderings::Note("sign 8x6", sign);
  EXPECT_TRUE(StartRenderings::Find("sign 8x6").isNull());
}

TEST_F(StartRenderingsTest, LetAPictureShowAtTheNextStartAsItWasDrawnWithoutDrawingIt) {
  int drawn = 0;
  const Picture badge("badge that counts", {1000, 800}, [&drawn](QPainter& painter, QSizeF size) {
    ++drawn;
    DrawBadge(painter, size);
  });
  const auto start = [&] {
    // Without this, pixmaps left in memory by the start before could be shown, and the test would
    // say nothing about the file.
    QPixmapCache::clear();
    StartRenderings::Begin(folder_.path());
    QImage shown = Ground();
    QPainter painter(&shown);
    painter.scale(0.07, 0.07);
    badge.Paint(painter, QRectF(QPointF(120, 90), badge.Size()));
    badge.PaintAsDrawn(painter, QRectF(QPointF(315.5, 140.25), badge.Size()));
    EndStart();
    return shown;
  };
  const QImage first = start();
  // One drawing for each of the two ways of painting. The second start must add none and still
  // give the same pixels.
  EXPECT_EQ(drawn, 2);
  EXPECT_EQ(start(), first);
  EXPECT_EQ(drawn, 2);
}

// Texts are kept too: one line and one that wraps look at every start as they look drawn straight on.
TEST_F(StartRenderingsTest, LetATextShowAtTheNextStartAsItLooksDrawn) {
  Label line(nullptr, "Bài giảng Toán", TextStyle{24, colour::kInk, Face::Friendly}, QRectF(300, 200, 4000, 700));
  Label lines(nullptr, "Mô tả ngắn của bài học hôm nay", TextStyle{15, colour::kWhite, Face::Sans, false},
              QRectF(500, 1000, 2500, 1200));
  const auto show = [&] {
    QImage shown = Ground();
    QPainter painter(&shown);
    painter.scale(0.02, 0.02);
    for (QGraphicsItem* label : {static_cast<QGraphicsItem*>(&line), static_cast<QGraphicsItem*>(&lines)}) {
      painter.save();
      // The label paints in its own coordinates, and no scene is here to move the painter to its
      // place.
      painter.translate(label->pos());
      label->paint(&painter, nullptr, nullptr);
      painter.restore();
    }
    return shown;
  };
  // Painted before any Begin, as the measure for both starts: the first has nothing kept yet, the
  // second finds what the first left.
  const QImage drawn = show();
  for (int start = 0; start < 2; ++start) {
    QPixmapCache::clear();
    StartRenderings::Begin(folder_.path());
    EXPECT_LE(LargestDifference(show(), drawn), 1) << "start " << start;
    EndStart();
  }
}

TEST_F(StartRenderingsTest, LetARasterKeptAtOneSizeStillShowAtAnother) {
  QImage pixels(40, 30, QImage::Format_ARGB32);
  pixels.fill(Qt::transparent);
  QPainter(&pixels).fillRect(5, 5, 25, 15, QColor(200, 60, 20));
  const QString path = folder_.filePath("patch.png");
  ASSERT_TRUE(pixels.save(path));
  const auto show = [&](double scale) {
    // Read anew at each call, so that nothing held by an earlier picture object can serve this
    // one.
    const Picture patch = Picture::FromFile(path);
    QImage shown = Ground();
    QPainter painter(&shown);
    painter.scale(scale, scale);
    patch.Paint(painter, QRectF(QPointF(60, 45), patch.Size()));
    return shown;
  };
  const QImage small = show(0.1);
  const QImage large = show(0.15);
  for (int start = 0; start < 2; ++start) {
    QPixmapCache::clear();
    StartRenderings::Begin(folder_.path());
    EXPECT_EQ(show(0.1), small);
    // The first start shows only the scale 0.1, so only that size is there for the second. The
    // larger one must then come from the file's own pixels, not from the small rendering
    // stretched.
    if (start == 1) {
      EXPECT_EQ(show(0.15), large);  // a size that was not kept
    }
    EndStart();
  }
}

}  // namespace
}  // namespace quorvia
