#include <QPainter>

#include "platform/look.h"
#include "platform/media/picture.h"
#include "support/testing.h"

namespace quorvia {
namespace {

using Heard = std::vector<std::pair<QString, double>>;

// Paints under `transform` while listening, twice, so that a second painting would come from kept renderings.
Heard HeardWhilePainting(const QTransform& transform, const std::function<void(QPainter&)>& paint) {
  QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setTransform(transform);
  paint(painter);
  Heard heard;
  const TextListening listening([&heard](const QString& text, double pixels) { heard.emplace_back(text, pixels); });
  paint(painter);
  paint(painter);
  return heard;
}

TEST(TextListening, HearsEveryTextAtItsSizeOnTheDeviceThroughPicturesAndKeptRenderings) {
  const TextStyle style{.Points = 10};  // 200 twips
  const auto line = [&style](QPainter& painter) { DrawLine(painter, {0, 0, 1000, 300}, "12", style); };
  const Picture picture("tag", {1000, 300}, [&line](QPainter& painter, QSizeF) { line(painter); });
  const auto paint = [&](QPainter& painter) {
    line(painter);
    picture.Paint(painter, {0, 400, 1000, 300});
    PaintKept(painter, "kept tag", {0, 800, 1000, 300}, line);
    const TextListening::Aside ornament;
    line(painter);
  };
  // At a tenth of a pixel a twip the letters are 20 pixels high; twice as large under a zoom of 2.
  for (const double zoom : {0.1, 0.2}) {
    const Heard heard = HeardWhilePainting(QTransform::fromScale(zoom, zoom), paint);
    ASSERT_EQ(heard.size(), 6u) << zoom;
    for (const auto& [text, pixels] : heard) {
      EXPECT_EQ(text, "12");
      EXPECT_NEAR(pixels, 200 * zoom, 0.01) << zoom;
    }
  }
  EXPECT_FALSE(TextListening::Active());
}

// A word held together for wrapping is heard as it is written.
TEST(TextListening, HearsAWrappedWordAsItIsWritten) {
  const TextStyle style{.Points = 10};
  const Heard heard = HeardWhilePainting(QTransform(), [&style](QPainter& painter) {
    DrawLine(painter, {0, 0, 3000, 300}, AsWrapped("12 ki-lô-gam"), style);
  });
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().first.toStdU16String(), u"12\u00A0ki-lô-gam");
}

}  // namespace
}  // namespace quorvia
