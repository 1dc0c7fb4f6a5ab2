#include "art/measures/money_pictures.h"

#include <QImage>
#include <QPainter>

#include "platform/look.h"
#include "support/testing.h"

namespace quorvia {
namespace {

QImage Rendered(const Picture& picture) {
  QImage image((picture.Size() / kTwipsPerPixel).toSize(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  picture.PaintUncached(painter, QRectF(QPointF(), image.size()));
  return image;
}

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
  EXPECT_TRUE(media.FindPicture("Khac/TienVN/300t.gif").IsNull());
  EXPECT_TRUE(media.FindPicture("Khac/TienVN/10000vx.gif").IsNull());
}

// A note is told from the others by its colour: the most common colour of its frame differs from every other note's.
TEST(MoneyPictures, NoTwoNotesShareAColour) {
  MediaLibrary media("/nonexistent");
  AddMoneyPictures(media);
  std::vector<QColor> frames;
  for (const money_art::Note& note : money_art::kNotes) {
    const QImage image = Rendered(media.FindPicture(QString("Khac/TienVN/%1t.gif").arg(note.Value)));
    frames.push_back(image.pixelColor(image.width() / 2, 1));
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    for (std::size_t j = i + 1; j < frames.size(); ++j) {
      const int distance = std::abs(frames[i].red() - frames[j].red()) +
                           std::abs(frames[i].green() - frames[j].green()) +
                           std::abs(frames[i].blue() - frames[j].blue());
      EXPECT_GT(distance, 60) << money_art::kNotes[i].Value << " " << money_art::kNotes[j].Value;
    }
  }
}

}  // namespace
}  // namespace quorvia
