/*
 * Tells whether a text's letters exceed the size that Qt keeps rendered, and paints such letters
 * from images in one cache shared by all painters. Each image is made in device pixels and in its
 * final ink, so painting it again is a plain copy.
 */
#include "platform/large_letters.h"

#include <QCache>
#include <QImage>
#include <QPaintEngine>
#include <QRawFont>

#include <cmath>

namespace quorvia {
namespace {

constexpr double kLargestKeptLetter = 64;
constexpr qsizetype kKeptLetterBytes = 48 << 20;

// A letter's rendering in its ink, and where its top left stands from the letter's origin.
struct Letter {
  QImage Image;
  QPointF Offset;
};

QCache<QString, Letter>& KeptLetters() {
  static QCache<QString, Letter> letters(kKeptLetterBytes);
  return letters;
}

// The pointer holds only until the next insertion, which may evict the letter.
const Letter* LetterOf(const QRawFont& font, quint32 glyph, QColor ink) {
  const QString key = QString("%1|%2|%3|%4|%5|%6")
                          .arg(font.familyName(), font.styleName())
                          .arg(font.weight())
                          .arg(font.pixelSize(), 0, 'f', 3)
                          .arg(glyph)
                          .arg(ink.rgba());
  if (const Letter* kept = KeptLetters().object(key)) return kept;
  const QImage coverage = font.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
  auto letter = std::make_unique<Letter>();
  letter->Offset = font.boundingRect(glyph).topLeft();
  if (!coverage.isNull()) {
    letter->Image = QImage(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    // Ink fills the whole image, then DestinationIn scales it by the glyph's coverage: a half
    // covered pixel keeps half the ink's opacity.
    letter->Image.fill(ink);
    QPainter masking(&letter->Image);
    masking.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    masking.drawImage(0, 0, coverage.convertToFormat(QImage::Format_Alpha8));
  }
  const qsizetype bytes = std::max<qsizetype>(1, letter->Image.sizeInBytes());
  KeptLetters().insert(key, letter.release(), bytes);
  // Null when the letter alone exceeds the cache's limit, since insert then deletes it: 4000 by
  // 4000 pixels take 64,000,000 bytes, above 50,331,648.
  return KeptLetters().object(key);
}

}  // namespace

bool LettersFilledFromOutlines(const QPainter& painter, const QFont& font) {
  // Other engines, such as a layout check's, take texts as texts.
  if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster) return false;
  const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
  // The determinant's root is the mean scale: 40 pixels at scale 2 make 80, above the limit, while
  // 32 make exactly 64 and stay with Qt.
  return pixels * std::sqrt(std::abs(painter.deviceTransform().determinant())) > kLargestKeptLetter;
}

void PaintLargeLetters(QPainter& painter, const QList<QGlyphRun>& runs, QPointF origin, QColor ink) {
  const QTransform to_device = painter.deviceTransform();
  const double scale = to_device.m11();
  if (to_device.type() > QTransform::TxScale || scale <= 0 || std::abs(to_device.m22() - scale) > scale * 1e-6) {
    painter.save();
    painter.setPen(ink);
    for (const QGlyphRun& run : runs) painter.drawGlyphRun(origin, run);
    painter.restore();
    return;
  }
  painter.save();
  painter.resetTransform();
  // After the reset only the device's own mapping is left; its inverse turns device pixels into
  // the coordinates that drawImage takes.
  const QTransform from_device = painter.deviceTransform().inverted();
  const double pixel_ratio = painter.device()->devicePixelRatioF();
  for (const QGlyphRun& run : runs) {
    QRawFont font = run.rawFont();
    font.setPixelSize(font.pixelSize() * scale);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
      const Letter* letter = LetterOf(font, glyphs[i], ink);
      if (!letter || letter->Image.isNull()) continue;
      const QPointF at = to_device.map(origin + positions[i]);
      const QPointF place = QPointF(std::round(at.x()), std::round(at.y())) + letter->Offset;
      QImage image = letter->Image;
      // At a ratio of 2, an image 100 pixels wide covers 50 units, which are 100 device pixels
      // again, so it is not resampled.
      image.setDevicePixelRatio(pixel_ratio);
      painter.drawImage(from_device.map(place), image);
    }
  }
  painter.restore();
}

}  // namespace quorvia
