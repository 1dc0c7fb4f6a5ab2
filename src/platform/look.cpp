#include "platform/look.h"

#include <QFontMetricsF>
#include <QPainter>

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
  Listener()(text, size * std::sqrt(std::abs(painter.deviceTransform().determinant())));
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
  for (qsizetype i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == u' ' && text[i - 1].isDigit() && text[i + 1].isLetterOrNumber()) text[i] = QChar::Nbsp;
  }
  return text;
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
