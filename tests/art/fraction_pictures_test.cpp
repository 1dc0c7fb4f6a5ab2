/*
 * Paints each proper fraction's picture and counts its parts from the pixels alone. RegionsOf
 * flood-fills the areas that have exactly one of the two fill colours; the test then compares
 * their number with the denominator, the coloured ones with the numerator, and the largest with
 * the smallest.
 */
#include "art/numbers/fraction_pictures.h"

#include <QImage>
#include <QPainter>

#include <deque>

#include "support/testing.h"

namespace quorvia {
namespace {

constexpr int kPixels = 450;

struct Region {
  QColor Fill;
  int Pixels = 0;
};

// The connected areas of pixels in either fill of the parts. Lines and edges, being of other colours, part them.
std::vector<Region> RegionsOf(const QImage& image) {
  std::vector<Region> regions;
  std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()));
  const auto is_part = [&](int x, int y) {
    const QColor colour = image.pixelColor(x, y);
    return colour == fraction_art::kColoured || colour == fraction_art::kPlain;
  };
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (seen[y * image.width() + x] || !is_part(x, y)) continue;
      Region region{image.pixelColor(x, y)};
      std::deque<QPoint> open{{x, y}};
      seen[y * image.width() + x] = true;
      while (!open.empty()) {
        const QPoint at = open.front();
        open.pop_front();
        ++region.Pixels;
        // Only side neighbours count, so two parts that touch at a corner stay apart.
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint next = at + step;
          if (!image.rect().contains(next) || seen[next.y() * image.width() + next.x()]) continue;
          if (image.pixelColor(next) != region.Fill) continue;
          // Marked when queued, not when taken out, so that no pixel enters the queue twice and
          // Pixels stays a true count.
          seen[next.y() * image.width() + next.x()] = true;
          open.push_back(next);
        }
      }
      regions.push_back(region);
    }
  }
  // Specks between antialiased edges are no parts.
  std::erase_if(regions, [](const Region& region) { return region.Pixels < kPixels * kPixels / 400; });
  return regions;
}

TEST(FractionPictures, EachShowsItsDenominatorInEqualPartsAndItsNumeratorColoured) {
  // The folder does not exist, so a picture found here can only come from AddFractionPictures.
  MediaLibrary media("/nonexistent");
  AddFractionPictures(media);
  for (int d = 2; d <= fraction_art::kLargestDenominator; ++d) {
    for (int n = 1; n < d; ++n) {
      SCOPED_TRACE(QString("%1/%2").arg(n).arg(d));
      // The two numbers stand side by side without a separator: 3/4 is PhanSo/34.jpg.
      const Picture picture = media.FindPicture(QString("PhanSo/%1%2.jpg").arg(n).arg(d));
      ASSERT_FALSE(picture.IsNull());
      ASSERT_EQ(picture.Size(), QSizeF(2250, 2250));
      QImage image(kPixels, kPixels, QImage::Format_RGB32);
      image.fill(Qt::black);
      QPainter painter(&image);
      picture.PaintUncached(painter, QRectF(0, 0, kPixels, kPixels));
      painter.end();

      const std::vector<Region> regions = RegionsOf(image);
      // Has to stop the test on a mismatch: minmax below needs at least one region.
      ASSERT_EQ(regions.size(), static_cast<std::size_t>(d));
      EXPECT_EQ(std::ranges::count(regions, fraction_art::kColoured, &Region::Fill), n);
      const auto [least, most] = std::ranges::minmax(regions, {}, &Region::Pixels);
      // Allows six per cent for pixels lost to lines and edges: with a smallest part of 10000
      // pixels, the largest must stay under 10600.
      EXPECT_LT(most.Pixels, least.Pixels * 1.06) << least.Pixels << ' ' << most.Pixels;
    }
  }
}

}  // namespace
}  // namespace quorvia
