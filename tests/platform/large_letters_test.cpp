#include "platform/large_letters.h"

#include <QPainter>
#include <QTextLayout>

#include "platform/look.h"
#include "support/testing.h"

namespace quorvia {
namespace {

constexpr auto kStory = "Mẹ của An có 9 000 đồng. Mẹ cần đổi số tiền đó thành các tờ tiền loại 1 000 đồng.";

QImage Painted(double scale, const std::function<void(QPainter&)>& paint) {
  QImage image(1400, 1700, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.scale(scale, scale);
  paint(painter);
  return image;
}

// How far two paintings of the same text differ: the mean difference of grey, and the share of the ink of either that
// the other misses.
struct Difference {
  double MeanGrey = 0;
  double MissedInk = 0;
};

Difference Compare(const QImage& a, const QImage& b) {
  double grey = 0;
  int ink = 0, missed = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const int p = qGray(a.pixel(x, y)), q = qGray(b.pixel(x, y));
      grey += std::abs(p - q);
      if (p < 64 || q < 64) ++ink;
      if ((p < 64) != (q < 64) && std::abs(p - q) > 128) ++missed;
    }
  }
  return {grey / (a.width() * a.height()), ink ? double(missed) / ink : 1};
}

// Letters 80 to 200 pixels high, which Qt fills from their outlines, come out as Qt paints them, but for the half
// pixel by which a letter moves to a whole one: on one line, and wrapped in an area that holds them as drawText wraps
// them, in each alignment.
TEST(PaintLargeLetters, PaintTextsAsQtPaintsThem) {
  for (const double points : {40, 100}) {  // 80 and 200 pixels at a tenth of a pixel to a twip
    const TextStyle style{points, Qt::black};
    const QFont font = style.Font();
    const double scale = 0.1;
    QPainter probe;
    QImage probe_image(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.begin(&probe_image);
    probe.scale(scale, scale);
    ASSERT_TRUE(LettersFilledFromOutlines(probe, font));
    probe.end();

    const QImage by_qt = Painted(scale, [&](QPainter& painter) {
      painter.setFont(font);
      painter.drawText(QPointF(600, 2000), "2 000 đồng");
    });
    const QImage ours = Painted(scale, [&](QPainter& painter) {
      QTextLayout layout("2 000 đồng", font);
      layout.beginLayout();
      const QTextLine line = layout.createLine();
      layout.endLayout();
      PaintLargeLetters(painter, layout.glyphRuns(), QPointF(600, 2000 - line.ascent()), Qt::black);
    });
    const Difference line = Compare(by_qt, ours);
    EXPECT_LT(line.MeanGrey, 2) << points;
    EXPECT_LT(line.MissedInk, 0.02) << points;

    const QString lines = WrappedText(kStory, style).Lines(13000);
    for (const Qt::Alignment alignment : {Qt::Alignment(Qt::AlignLeft | Qt::AlignTop), Qt::Alignment(Qt::AlignCenter),
                                          Qt::Alignment(Qt::AlignRight | Qt::AlignBottom)}) {
      const QRectF area(300, 300, 13000, 15000);  // room for the lines, as a label makes sure
      const QImage wrapped_by_qt = Painted(scale, [&](QPainter& painter) {
        painter.setFont(font);
        painter.drawText(area, alignment | Qt::TextWordWrap, lines);
      });
      const QImage wrapped =
          Painted(scale, [&](QPainter& painter) { DrawLines(painter, area, alignment, lines, style); });
      const Difference difference = Compare(wrapped_by_qt, wrapped);
      EXPECT_LT(difference.MeanGrey, 2) << points << " " << alignment;
      EXPECT_LT(difference.MissedInk, 0.02) << points << " " << alignment;
    }
  }
}

}  // namespace
}  // namespace quorvia
