#include <QPainter>

#include <tuple>

#include "platform/media/picture.h"
#include "support/testing.h"

namespace quorvia {
namespace {

const QRectF kArea(0, 0, 46, 33);

// An outline whose edges fall inside pixels, where a rendering placed or scaled wrongly would show.
void Draw(QPainter& painter, QColor fill) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 3));
  painter.setBrush(fill);
  painter.drawEllipse(QRectF(2.3, 3.6, 40, 25));
}

// On a device of that many pixels to a point of its coordinates, as a scaled desktop has.
QImage Painted(const QTransform& transform, const std::function<void(QPainter&)>& paint, double pixel_ratio = 1) {
  QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixel_ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setTransform(transform);
  paint(painter);
  return image;
}

int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      largest = std::max(
          {largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
    }
  }
  return largest;
}

TEST(PaintKept, LooksAsTheDrawingItselfAtAnyScaleAndFractionOfAPixel) {
  for (const auto& [scale, dx, dy] :
       {std::tuple{1.0, 0.0, 0.0}, {1.0, 10.5, 7.25}, {1.7, 3.3, 2.9}, {0.6, 20.8, 1.1}}) {
    const QTransform transform = QTransform::fromScale(scale, scale) * QTransform::fromTranslate(dx, dy);
    const QImage direct = Painted(transform, [](QPainter& painter) { Draw(painter, Qt::yellow); });
    const QString key = QString("test outline %1 %2 %3").arg(scale).arg(dx).arg(dy);
    for (int paint = 0; paint < 2; ++paint) {  // drawn, then copied
      const QImage kept = Painted(transform, [&](QPainter& painter) {
        PaintKept(painter, key, kArea, [](QPainter& drawn) { Draw(drawn, Qt::yellow); });
      });
      EXPECT_LE(LargestDifference(kept, direct), 3) << scale << " " << dx << " " << dy << " paint " << paint;
    }
  }
}

// One drawing, kept under one key, starts at other fractions of a pixel; each of them keeps a rendering of its own,
// or the copy would stand up to a pixel off. The areas cover the same number of pixels.
TEST(PaintKept, StandsWhereTheDrawingStandsAtEveryFractionOfAPixelUnderOneKey) {
  for (const auto& [dx, dy] : {std::pair{10.1, 7.1}, {20.9, 3.9}, {30.5, 5.5}}) {
    const QTransform transform = QTransform::fromTranslate(dx, dy);
    const QImage direct = Painted(transform, [](QPainter& painter) { Draw(painter, Qt::yellow); });
    const QImage kept = Painted(transform, [](QPainter& painter) {
      PaintKept(painter, "test outline at fractions", kArea, [](QPainter& drawn) { Draw(drawn, Qt::yellow); });
    });
    EXPECT_LE(LargestDifference(kept, direct), 3) << dx << " " << dy;
  }
}

// The middle of what is painted, weighed by its darkness, in the image's pixels.
QPointF InkCentre(const QImage& image) {
  QPointF sum;
  double weight = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int ink = 255 - qGray(image.pixel(x, y));
      sum += QPointF(x, y) * ink;
      weight += ink;
    }
  }
  return weight > 0 ? sum / weight : QPointF();
}

// A print reduced from a larger rendering, placed on whole pixels, stands where the drawing would, however many pixels
// a device has to a point: at a fractional ratio the screen's pixels are not the painter's.
TEST(PaintReduced, StandsWhereTheDrawingStandsAtAnyPixelRatio) {
  for (const double pixel_ratio : {1.0, 1.25, 1.5, 2.0}) {
    const QTransform transform = QTransform::fromScale(1.3, 1.3) * QTransform::fromTranslate(4.4, 2.7);
    const QImage direct = Painted(
        transform, [](QPainter& painter) { Draw(painter, Qt::yellow); }, pixel_ratio);
    const QImage reduced = Painted(
        transform,
        [](QPainter& painter) {
          PaintReduced(painter, "test reduced outline", kArea, [](QPainter& drawn) { Draw(drawn, Qt::yellow); });
        },
        pixel_ratio);
    const QPointF off = InkCentre(reduced) - InkCentre(direct);
    EXPECT_LT(off.manhattanLength(), 1) << pixel_ratio << " off by " << off.x() << ", " << off.y();
  }
}

TEST(PaintKept, PlacedOnWholePixelsLooksAsTheDrawingMovedToTheNearestPixel) {
  int drawings = 0;
  for (const auto& [dx, dy, moved_dx, moved_dy] :
       {std::tuple{10.3, 7.0, 10.0, 7.0}, {20.7, 1.4, 21.0, 1.0}, {3.5, 2.6, 4.0, 3.0}}) {
    const QImage moved =
        Painted(QTransform::fromTranslate(moved_dx, moved_dy), [](QPainter& painter) { Draw(painter, Qt::yellow); });
    const QImage kept = Painted(QTransform::fromTranslate(dx, dy), [&](QPainter& painter) {
      PaintKept(
          painter, "test outline on whole pixels", kArea,
          [&](QPainter& drawn) {
            ++drawings;
            Draw(drawn, Qt::yellow);
          },
          Placing::OnWholePixels);
    });
    EXPECT_LE(LargestDifference(kept, moved), 3) << dx << " " << dy;
  }
  EXPECT_EQ(drawings, 1);
}

TEST(PaintKept, DrawsAgainForAnotherKeyOrScale) {
  int drawings = 0;
  const auto paint = [&](const QString& key, QColor fill, double scale) {
    return Painted(QTransform::fromScale(scale, scale), [&](QPainter& painter) {
      PaintKept(painter, key, kArea, [&](QPainter& drawn) {
        ++drawings;
        Draw(drawn, fill);
      });
    });
  };
  paint("test red", Qt::red, 1);
  EXPECT_EQ(paint("test red", Qt::red, 1).pixelColor(22, 16), QColor(Qt::red));
  EXPECT_EQ(drawings, 1);
  EXPECT_EQ(paint("test blue", Qt::blue, 1).pixelColor(22, 16), QColor(Qt::blue));
  EXPECT_EQ(drawings, 2);
  EXPECT_EQ(paint("test red", Qt::red, 2).pixelColor(44, 32), QColor(Qt::red));
  EXPECT_EQ(drawings, 3);
}

}  // namespace
}  // namespace quorvia
