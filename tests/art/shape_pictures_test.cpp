#include "art/shapes/shape_pictures.h"

#include <QImage>
#include <QPainter>

#include "art/rendered_picture.h"
#include "core/geometry/figure_kinds.h"
#include "platform/look.h"
#include "support/testing.h"

namespace quorvia {
namespace {

// The rows and columns of pixels that are not the picture's ground.
QRect Drawn(const QImage& image, QRgb ground) {
  QRect drawn;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != ground) drawn |= QRect(x, y, 1, 1);
    }
  }
  return drawn;
}

// Every figure stands on a clear ground in its square of 126 pixels, whole and well clear of the edge; every solid of
// the cylinder-and-sphere questions takes most of its 100 pixels.
TEST(ShapePictures, EveryFigureIsDrawnWithinItsSquare) {
  MediaLibrary media("/nonexistent");
  AddShapePictures(media);
  const QDir dump(qEnvironmentVariable("QUORVIA_SHAPE_DUMP"));
  for (int number = 1; number <= 112; ++number) {
    SCOPED_TRACE(number);
    const Picture picture = media.FindPicture(QString("hinhhoc/geomertry/H%1.GIF").arg(number));
    ASSERT_EQ(picture.IsNull(), !ClassOfFigure(number));
    if (picture.IsNull()) continue;
    EXPECT_EQ(picture.Size(), QSizeF(126, 126) * kTwipsPerPixel);
    const QImage image = Rendered(picture);
    EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 0));
    const QRect drawn = Drawn(image, qRgba(0, 0, 0, 0));
    EXPECT_GE(drawn.left(), 2);
    EXPECT_GE(drawn.top(), 2);
    EXPECT_LE(drawn.right(), 123);
    EXPECT_LE(drawn.bottom(), 123);
    EXPECT_GT(drawn.width() * drawn.height(), 40 * 40);
    if (!dump.path().isEmpty() && dump.path() != ".") image.save(dump.filePath(QString("h%1.png").arg(number)));
  }
  for (int number = 1; number <= 14; ++number) {
    SCOPED_TRACE(number);
    const QImage image = Rendered(media.FindPicture(QString("Khac/hinh/TruCau%1.gif").arg(number)));
    ASSERT_EQ(image.size(), QSize(100, 100));
    const QRect drawn = Drawn(image, qRgba(0, 0, 0, 0));
    EXPECT_GT(drawn.width() * drawn.height(), 50 * 50);
    EXPECT_TRUE(QRect(1, 1, 98, 98).contains(drawn));
    if (!dump.path().isEmpty() && dump.path() != ".") image.save(dump.filePath(QString("TruCau%1.png").arg(number)));
  }
}

}  // namespace
}  // namespace quorvia
