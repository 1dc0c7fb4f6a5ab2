/*
 * Looks up the money pictures by file name and checks their sizes, then measures how far apart the
 * notes' colours are. For the colours, each note is rendered and reduced to two samples, a point
 * near its top edge and the mean of the whole. Lab and Distance turn each pair of samples into one
 * number that is held against a minimum.
 */
#include "art/measures/money_pictures.h"

#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>

#include "art/rendered_picture.h"
#include "platform/look.h"
#include "support/testing.h"

namespace quorvia {
namespace {

TEST(MoneyPictures, EveryNoteAndCoinIsFoundInAnyCaseAndFitsItsRoom) {
  MediaLibrary media("/nonexistent");
  AddMoneyPictures(media);
  for (const money_art::Note& note : money_art::kNotes) {
    SCOPED_TRACE(note.Value);
    const Picture picture = media.FindPicture(QString("KHAC/TienVN/%1T.GIF").arg(note.Value));
    ASSERT_FALSE(picture.IsNull());
    EXPECT_LE(picture.Size().width(), 200 * kTwipsPerPixel);
    EXPECT_LE(picture.Size().height(), 95 * kTwipsPerPixel);
  }
  // Each coin answers to two names, one ending in vx and one in XX, and both must give the same
  // picture pixel for pixel.
  for (const auto* coins : {&money_art::kSilverCoins, &money_art::kGoldCoins}) {
    for (const int value : *coins) {
      SCOPED_TRACE(value);
      const Picture one = media.FindPicture(QString("khac/tienvn/%1vx.gif").arg(value));
      const Picture other = media.FindPicture(QString("Khac/TienVN/%1XX.gif").arg(value));
      ASSERT_FALSE(one.IsNull());
      ASSERT_FALSE(other.IsNull());
      EXPECT_LE(one.Size().width(), 100 * kTwipsPerPixel);
      EXPECT_EQ(one.Size(), other.Size());
      EXPECT_EQ(Rendered(one), Rendered(other));
    }
  }
  // A value outside the lists must give a null picture: 300 is no note, and 10000 is no coin.
  EXPECT_TRUE(media.FindPicture("Khac/TienVN/300t.gif").IsNull());
  EXPECT_TRUE(media.FindPicture("Khac/TienVN/10000vx.gif").IsNull());
}

// CIE L*a*b* of a colour, in which a distance of 1 is about the least difference an eye can see.
std::array<double, 3> Lab(QColor colour) {
  // Undoes the sRGB gamma, since the sums below hold only for linear light.
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const double r = linear(colour.redF()), g = linear(colour.greenF()), b = linear(colour.blueF());
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  // The weights turn linear sRGB into XYZ, and the divisors are the X and Z of the white point,
  // whose Y is 1. White thus comes out near 1 in all three, which gives L* 100 with a* and b* near
  // 0; black gives 16/116 and so L* 0.
  const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
  const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
  const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
  return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

double Distance(QColor one, QColor other) {
  const auto a = Lab(one), b = Lab(other);
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// Weights each pixel by its alpha, so the transparent ground does not tint the mean. At least one
// pixel must be visible, as the total weight is the divisor.
QColor MeanColour(const QImage& image) {
  double red = 0, green = 0, blue = 0, weight = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      red += pixel.redF() * pixel.alphaF();
      green += pixel.greenF() * pixel.alphaF();
      blue += pixel.blueF() * pixel.alphaF();
      weight += pixel.alphaF();
    }
  }
  return QColor::fromRgbF(red / weight, green / weight, blue / weight);
}

// A note is told from the others by its colour, as a pupil sees it at a glance: both the colour of its frame and the
// colour of the whole note stand clearly apart from every other note's.
TEST(MoneyPictures, NoTwoNotesShareAColour) {
  MediaLibrary media("/nonexistent");
  AddMoneyPictures(media);
  std::vector<QColor> frames, wholes;
  for (const money_art::Note& note : money_art::kNotes) {
    const QImage image = Rendered(media.FindPicture(QString("Khac/TienVN/%1t.gif").arg(note.Value)));
    // The middle of the second row from the top stands for the frame. Both lists follow the order
    // of kNotes, so one index names the same note in all three.
    frames.push_back(image.pixelColor(image.width() / 2, 1));
    wholes.push_back(MeanColour(image));
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    for (std::size_t j = i + 1; j < frames.size(); ++j) {
      SCOPED_TRACE(
          QString("%1 and %2 đồng").arg(money_art::kNotes[i].Value).arg(money_art::kNotes[j].Value).toStdString());
      EXPECT_GT(Distance(frames[i], frames[j]), 22);
      EXPECT_GT(Distance(wholes[i], wholes[j]), 10);
    }
  }
}

}  // namespace
}  // namespace quorvia
