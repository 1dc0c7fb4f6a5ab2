/*
 * Turns the rows of pictures.txt into square PNG pictures drawn from the emoji font. RenderEmoji
 * parses one row at a time and hands it to Render, which draws the glyph at the font's own size,
 * mirrors, recolours, tilts and enlarges it, then crops it to its ink and fits it into the
 * picture. Shadow, outline and glyph are painted in that order, so the glyph ends on top. A faulty
 * row throws and ends the run, with the pictures of earlier rows already written.
 */
#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include "content/files.h"
#include "content/steps.h"

namespace quorvia::content {
namespace {

constexpr auto kFontFamily = "Noto Color Emoji";
// The font holds bitmaps of this one size.
constexpr int kFontPixels = 109;
// Pictures are stored at twice the size of those bitmaps, with crisp edges, to hold up on a projector.
constexpr int kPicturePixels = 256;
constexpr int kOutlinePixels = 6;
// Passed as the PNG quality: a higher number means less compression and a quicker save, and no
// number costs detail.
constexpr int kQuickCompression = 80;

struct Row {
  QString Path;
  QString Glyph;
  double LogicalSize = 0;
  bool Mirror = false;
  bool Shadow = false;
  bool Outline = false;
  int Hue = 0;
  int Tilt = 0;
};

// Splits at single spaces, so the caller must pass a simplified line. A size that is no number
// converts to 0 and is refused along with negative ones.
Row ParseRow(const QString& line) {
  const QStringList words = line.split(u' ');
  if (words.size() < 3 || words[2].toDouble() <= 0) throw ContentError("path, glyph and size expected: " + line);
  Row row{words[0], words[1], words[2].toDouble()};
  for (const QString& variant : words.mid(3)) {
    const QString name = variant.section(u'=', 0, 0);
    // A word without an equals sign, such as mirror, gives 0 here, and its branch ignores the
    // number.
    const int degrees = variant.section(u'=', 1).toInt();
    if (name == "mirror") {
      row.Mirror = true;
    } else if (name == "shadow") {
      row.Shadow = true;
    } else if (name == "outline") {
      row.Outline = true;
    } else if (name == "hue") {
      row.Hue = degrees;
    } else if (name == "tilt") {
      row.Tilt = degrees;
    } else {
      throw ContentError("unknown variant: " + line);
    }
  }
  return row;
}

QImage BlankImage(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage DrawGlyph(const QString& glyph) {
  QImage image = BlankImage(kFontPixels * 3 / 2);
  QFont font(kFontFamily);
  font.setPixelSize(kFontPixels);
  // Otherwise Qt would fetch a missing glyph from another font, and the ink check in Render would
  // not notice.
  font.setStyleStrategy(QFont::NoFontMerging);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, glyph);
  return image;
}

// The smallest rectangle around all pixels whose alpha is at least kFaintest, or an empty one for
// a blank image. It reads pixels as QRgb, so the image must have 32 bits a pixel.
QRect InkOf(const QImage& image) {
  constexpr int kFaintest = 8;
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int left = 0;
    int right = image.width() - 1;
    while (left <= right && qAlpha(line[left]) < kFaintest) ++left;
    while (left <= right && qAlpha(line[right]) < kFaintest) --right;
    if (left <= right) ink |= QRect(QPoint(left, y), QPoint(right, y));
  }
  return ink;
}

// Hue 50 turned by -90 becomes (50 - 90 + 360) % 360 = 320. The added 360 keeps the sum from going
// negative for turns down to -360.
void TurnHue(QImage& image, int degrees) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor was = image.pixelColor(x, y);
      if (was.hue() < 0) continue;  // a grey
      // A little paler, since a full yellow would turn into a glaring green or pink.
      const int hue = (was.hue() + degrees + 360) % 360;
      image.setPixelColor(x, y, QColor::fromHsv(hue, was.saturation() * 5 / 6, was.value(), was.alpha()));
    }
  }
}

// Takes out the blur of enlarging, by pushing each pixel away from the mean of its surroundings.
QImage Sharpened(const QImage& image) {
  constexpr int kReach = 2;
  // Reads come from the original and writes go to the copy, so no pixel is compared with
  // neighbours already changed. The outer two rows and columns keep their copied values.
  QImage sharp = image.copy();
  for (int y = kReach; y < image.height() - kReach; ++y) {
    const uchar* source = image.constScanLine(y);
    const qsizetype down = kReach * image.bytesPerLine();
    auto* target = reinterpret_cast<QRgb*>(sharp.scanLine(y));
    for (int x = kReach; x < image.width() - kReach; ++x) {
      const auto channel = [&](int (*of)(QRgb), int most) {
        const auto at = [&](qsizetype bytes) { return of(reinterpret_cast<const QRgb*>(source + bytes)[x]); };
        const int around = at(-down) + at(down) + at(-kReach * 4) + at(kReach * 4);
        // A value of 100 among four neighbours of 50 becomes 100 + (400 - 200) / 5 = 140.
        return std::clamp(at(0) + (4 * at(0) - around) / 5, 0, most);
      };
      // Alpha comes first because it caps the colours: in a premultiplied format no colour may
      // exceed its alpha.
      const int alpha = channel(qAlpha, 255);
      target[x] = qRgba(channel(qRed, alpha), channel(qGreen, alpha), channel(qBlue, alpha), alpha);
    }
  }
  return sharp;
}

// Takes the silhouette by value, so whitening it leaves the caller's glyph alone. SourceIn keeps
// the alpha and replaces the colour; the inner block ends that painter before the image is drawn
// from.
void DrawOutline(QPainter& painter, QPoint corner, QImage silhouette) {
  {
    QPainter whitener(&silhouette);
    whitener.setCompositionMode(QPainter::CompositionMode_SourceIn);
    whitener.fillRect(silhouette.rect(), Qt::white);
  }
  // Eighteen white copies on a circle of 6 pixels lie about 2 pixels apart, close enough to merge
  // into a band.
  for (int degrees = 0; degrees < 360; degrees += 20) {
    painter.drawImage(corner + QLineF::fromPolar(kOutlinePixels, degrees).p2().toPoint(), silhouette);
  }
}

QImage Render(const Row& row) {
  QImage glyph = DrawGlyph(row.Glyph).mirrored(row.Mirror, false);
  if (row.Hue != 0) TurnHue(glyph, row.Hue);
  glyph = glyph.transformed(QTransform().rotate(row.Tilt).scale(2, 2), Qt::SmoothTransformation);
  // The ink is measured first but cut out after sharpening, since cropping earlier would leave the
  // glyph's own edge in the border that Sharpened skips.
  const QRect ink = InkOf(glyph);
  if (ink.isEmpty()) throw ContentError(row.Path + ": the font has no glyph " + row.Glyph);

  // Shadow outranks outline here. The room left for the glyph's longer side is 228 pixels with a
  // shadow, 240 with an outline alone and 248 otherwise.
  const int margin = row.Shadow ? 14 : row.Outline ? kOutlinePixels + 2 : 4;
  const int room = kPicturePixels - 2 * margin;
  glyph = Sharpened(glyph).copy(ink).scaled(room, room, Qt::KeepAspectRatio, Qt::SmoothTransformation);

  QImage picture = BlankImage(kPicturePixels);
  QRect place = glyph.rect();
  place.moveCenter(picture.rect().center());
  QPainter painter(&picture);
  if (row.Shadow) {
    // The bottom lands on 238, so the shadow, centred at 235 with a vertical radius of 18, ends at
    // 253, inside the picture.
    place.moveBottom(kPicturePixels - margin - 4);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x17, 0x40, 0x2F, 55));
    painter.drawEllipse(QPointF(place.center().x(), place.bottom() - 3), place.width() * 0.46, 18);
  }
  if (row.Outline) DrawOutline(painter, place.topLeft(), glyph);
  painter.drawImage(place, glyph);
  return picture;
}

}  // namespace

void RenderEmoji(const QDir& source, const QDir& program) {
  // Checked up front, since Qt would quietly draw with a substitute font.
  if (!QFontDatabase::hasFamily(kFontFamily)) throw ContentError(QString("the font %1 is missing").arg(kFontFamily));
  for (const QString& line : QString::fromUtf8(ReadFile(source.filePath("pictures.txt"))).split(u'\n')) {
    if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
    const Row row = ParseRow(line.simplified());
    QImage picture = Render(row);
    // Pixels per logical unit, stored in the PNG itself: a logical size of 64 gives 256 / 64 = 4.
    picture.setText("Scale", QString::number(kPicturePixels / row.LogicalSize, 'g', 12));
    QBuffer png;
    picture.save(&png, "PNG", kQuickCompression);
    WriteFile(program.filePath("Common/" + row.Path + ".png"), png.data());
  }
}

}  // namespace quorvia::content
