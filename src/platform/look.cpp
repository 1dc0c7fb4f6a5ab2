#include "platform/look.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>

namespace quorvia {
namespace {

QString FamilyOf(Face face) {
  switch (face) {
    case Face::Serif:
      return QStringLiteral("Liberation Serif");
    case Face::Sans:
      return QStringLiteral("Liberation Sans");
    case Face::Friendly:
      break;
  }
  return QStringLiteral("Andika");
}

QPointF Baseline(const QRectF& area, const QString& text, const QFontMetricsF& metrics, Qt::Alignment alignment) {
  const double spare = area.width() - metrics.horizontalAdvance(text);
  const double indent = alignment & Qt::AlignHCenter ? spare / 2 : alignment & Qt::AlignRight ? spare : 0;
  return {area.left() + indent, area.center().y() + metrics.capHeight() / 2};
}

TextListening::Heard& Listener() {
  static TextListening::Heard listener;
  return listener;
}

int& AsideDepth() {
  static int depth = 0;
  return depth;
}

}  // namespace

TextListening::TextListening(Heard heard) { Listener() = std::move(heard); }

TextListening::~TextListening() { Listener() = nullptr; }

bool TextListening::Active() { return static_cast<bool>(Listener()); }

TextListening::Aside::Aside() { ++AsideDepth(); }

TextListening::Aside::~Aside() { --AsideDepth(); }

bool TextListening::Aside::Stands() { return AsideDepth() > 0; }

void TextListening::Note(const QPainter& painter, const QFont& font, const QString& text) {
  if (!Active() || AsideDepth() > 0 || text.trimmed().isEmpty()) return;
  const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
  // The word joiners that hold a wrapped word together are no part of what is read.
  Listener()(QString(text).remove(kWordJoiner), size * std::sqrt(std::abs(painter.deviceTransform().determinant())));
}

QFont TextStyle::Font() const {
  QFont font(FamilyOf(Typeface));
  font.setPixelSize(qRound(Points * kTwipsPerPoint));
  font.setBold(Bold);
  font.setHintingPreference(QFont::PreferNoHinting);  // hinted widths would not scale with the stage
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

double TextStyle::Width(const QString& text) const { return QFontMetricsF(Font()).horizontalAdvance(text); }

double TextStyle::WrappedHeight(const QString& text, double width) const {
  return QFontMetricsF(Font())
      .boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignLeft | Qt::TextWordWrap, AsWrapped(text))
      .height();
}

QString AsWrapped(QString text) {
  QString wrapped;
  wrapped.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool inside = i > 0 && i + 1 < text.size();
    if (inside && text[i] == u' ' && text[i - 1].isDigit() && text[i + 1].isLetterOrNumber()) {
      wrapped += QChar::Nbsp;
      continue;
    }
    wrapped += text[i];
    // A word of hyphened syllables, as "ki-lô-gam" or "ma-ra-tông", is never parted at a line's end: a word joiner
    // holds the syllable after each hyphen to it.
    if (inside && text[i] == u'-' && text[i - 1].isLetter() && text[i + 1].isLetter()) wrapped += kWordJoiner;
  }
  return wrapped;
}

// The text is shaped once, in one line; a line may end where a line break is allowed, as in AsWrapped, and counts its
// width without the blanks at its end.
WrappedText::WrappedText(const QString& text, const TextStyle& style) : text_(AsWrapped(text)), style_(style) {
  const QString& shaped = text_;
  QTextLayout layout(shaped, style.Font());
  layout.setTextOption(QTextOption(Qt::AlignLeft));
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return;
  leading_ = QFontMetricsF(style.Font()).leading();
  line_height_ = line.ascent() + line.descent();
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, shaped);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    qsizetype end = at;
    while (end > 0 && shaped[end - 1].isSpace()) --end;
    breaks_.push_back({line.cursorToX(static_cast<int>(at)), line.cursorToX(static_cast<int>(end))});
    const double start = breaks_.size() > 1 ? breaks_[breaks_.size() - 2].Start : 0;
    widest_word_ = std::max(widest_word_, breaks_.back().End - start);
  }
}

// Lines one under another with the font's leading between them, as the metrics measure a wrapped text: each line
// starts on a whole pixel. A line takes words while they fit; a word wider than a line is broken as the metrics break
// it.
double WrappedText::Height(double width) const {
  if (widest_word_ > width) return style_.WrappedHeight(text_, width);
  if (breaks_.empty()) return line_height_;
  double height = -leading_;
  double start = 0;
  for (std::size_t next = 0; next < breaks_.size();) {
    std::size_t end = next;
    while (end + 1 < breaks_.size() && breaks_[end + 1].End - start <= width) ++end;
    height = std::ceil(height + leading_) + line_height_;
    start = breaks_[end].Start;
    next = end + 1;
  }
  return height;
}

void DrawLine(QPainter& painter, const QRectF& area, const QString& text, const TextStyle& style,
              Qt::Alignment alignment) {
  const QFont font = style.Font();
  painter.setFont(font);
  painter.setPen(style.Colour);
  TextListening::Note(painter, font, text);
  painter.drawText(Baseline(area, text, QFontMetricsF(font), alignment), text);
}

QRectF LineInk(const QRectF& area, const QString& text, const TextStyle& style, Qt::Alignment alignment) {
  const QFontMetricsF metrics(style.Font());
  return metrics.tightBoundingRect(text).translated(Baseline(area, text, metrics, alignment));
}

}  // namespace quorvia
