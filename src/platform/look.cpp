#include "platform/look.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScopeGuard>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "platform/large_letters.h"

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

QPointF Baseline(const QRectF& area, double advance, const QFontMetricsF& metrics, Qt::Alignment alignment) {
  const double spare = area.width() - advance;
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

QFont FontOf(Face face) {
  QFont font(FamilyOf(face));
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

QFont TextStyle::Font() const {
  QFont font = FontOf(Typeface);
  font.setPixelSize(qRound(Points * kTwipsPerPoint));
  font.setBold(Bold);
  font.setHintingPreference(QFont::PreferNoHinting);  // hinted widths would not scale with the stage
  font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoSubpixelAntialias));
  return font;
}

double TextStyle::Width(const QString& text) const { return QFontMetricsF(Font()).horizontalAdvance(text); }

double TextStyle::WrappedHeight(const QString& text, double width) const {
  return WrappedText(text, *this).Height(width);
}

QString AsWrapped(QString text) {
  for (qsizetype i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == u' ' && text[i - 1].isDigit() && text[i + 1].isLetterOrNumber()) text[i] = QChar::Nbsp;
  }
  return text;
}

namespace {

// A line may not end after a hyphen between syllables, nor after the stroke of a unit such as "km/giờ".
bool HoldsTogether(const QString& text, qsizetype at) {
  if (at < 2 || at >= text.size()) return false;
  const QChar before = text[at - 1];
  if (before == u'-') return text[at - 2].isLetter() && text[at].isLetter();
  return before == u'/' && text[at - 2].isLetterOrNumber() && text[at].isLetter();
}

// A line of this width holds a little less, so that the line, measured alone where it is painted, fits as well.
constexpr double kLineSlack = 1;

}  // namespace

// The text is shaped once, in one line, each line break as a blank; a line may end where a line break is allowed,
// and counts its width without the blanks at its end.
WrappedText::WrappedText(const QString& text, const TextStyle& style) : text_(AsWrapped(text)), style_(style) {
  const QString shaped = QString(text_).replace(u'\n', u' ');
  QTextLayout layout(shaped, style.Font());
  layout.setTextOption(QTextOption(Qt::AlignLeft));
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return;
  leading_ = QFontMetricsF(style.Font()).leading();
  line_height_ = line.ascent() + line.descent();
  // The finder parts the text where a line may end, but not after a line break, which it takes for a blank inside the
  // word after it: the break is added, so that the line after it starts at its start.
  std::vector<qsizetype> parts;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text_);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) parts.push_back(at);
  for (qsizetype at = 1; at < text_.size(); ++at) {
    if (text_[at - 1] == u'\n') parts.push_back(at);
  }
  std::ranges::sort(parts);
  parts.erase(std::ranges::unique(parts).begin(), parts.end());
  for (const qsizetype at : parts) {
    const bool mandatory = text_[at - 1] == u'\n';
    if (!mandatory && HoldsTogether(text_, at)) continue;
    qsizetype end = at;
    while (end > 0 && text_[end - 1].isSpace()) --end;
    breaks_.push_back({line.cursorToX(static_cast<int>(at)), line.cursorToX(static_cast<int>(end))});
    break_at_.push_back(at);
    mandatory_.push_back(mandatory && at < text_.size());
    const double start = breaks_.size() > 1 ? breaks_[breaks_.size() - 2].Start : 0;
    widest_word_ = std::max(widest_word_, breaks_.back().End - start);
  }
}

// A line takes words while they fit, up to a line break in the text.
std::vector<std::size_t> WrappedText::LineEnds(double width) const {
  std::vector<std::size_t> ends;
  double start = 0;
  for (std::size_t next = 0; next < breaks_.size();) {
    std::size_t end = next;
    while (!mandatory_[end] && end + 1 < breaks_.size() && breaks_[end + 1].End - start <= width - kLineSlack) ++end;
    ends.push_back(end);
    start = breaks_[end].Start;
    next = end + 1;
  }
  return ends;
}

QString WrappedText::Lines(double width) const {
  if (breaks_.empty()) return text_;
  QString lines;
  qsizetype from = 0;
  for (const std::size_t end : LineEnds(width)) {
    if (from > 0) lines += u'\n';
    qsizetype to = break_at_[end];
    while (to > from && text_[to - 1].isSpace() && end + 1 < break_at_.size()) --to;
    lines += QStringView(text_).sliced(from, to - from);
    from = break_at_[end];
  }
  return lines;
}

// Lines one under another with the font's leading between them, as the metrics measure a wrapped text: each line
// starts on a whole pixel. A word wider than a line is broken as the metrics break it.
double WrappedText::Height(double width) const {
  if (widest_word_ > width - kLineSlack) {
    return QFontMetricsF(style_.Font())
        .boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignLeft | Qt::TextWordWrap, Lines(width))
        .height();
  }
  if (breaks_.empty()) return line_height_;
  double height = -leading_;
  for (std::size_t lines = LineEnds(width).size(); lines > 0; --lines)
    height = std::ceil(height + leading_) + line_height_;
  return height;
}

void DrawLine(QPainter& painter, const QRectF& area, const QString& text, const TextStyle& style,
              Qt::Alignment alignment) {
  const QFont font = style.Font();
  painter.setFont(font);
  painter.setPen(style.Colour);
  TextListening::Note(painter, font, text);
  const QFontMetricsF metrics(font);
  const double advance = metrics.horizontalAdvance(text);
  const QPointF baseline = Baseline(area, advance, metrics, alignment);
  if (text.isEmpty() || !LettersFilledFromOutlines(painter, font)) return painter.drawText(baseline, text);
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  PaintLargeLetters(painter, layout.glyphRuns(), baseline - QPointF(0, line.ascent()), style.Colour);
}

void DrawLines(QPainter& painter, const QRectF& area, Qt::Alignment alignment, const QString& lines,
               const TextStyle& style) {
  const QFont font = style.Font();
  painter.setFont(font);
  painter.setPen(style.Colour);
  if (!LettersFilledFromOutlines(painter, font)) return painter.drawText(area, alignment | Qt::TextWordWrap, lines);
  // Laid out as drawText lays out: lines as wide as the area, a leading between them, each placed by its advance.
  QTextLayout layout(QString(lines).replace(u'\n', QChar::LineSeparator), font);
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  const double leading = QFontMetricsF(font).leading();
  double height = -leading;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(area.width());
    height += leading;
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  const double top = area.top() + (alignment & Qt::AlignBottom    ? area.height() - height
                                   : alignment & Qt::AlignVCenter ? (area.height() - height) / 2
                                                                  : 0);
  // drawText keeps to the area a text that overflows it.
  painter.save();
  if (height > area.height() || layout.maximumWidth() > area.width()) painter.setClipRect(area, Qt::IntersectClip);
  const QScopeGuard restore([&painter] { painter.restore(); });
  for (int at = 0; at < layout.lineCount(); ++at) {
    const QTextLine line = layout.lineAt(at);
    const double spare = area.width() - line.horizontalAdvance();
    const double left = area.left() + (alignment & Qt::AlignRight     ? spare
                                       : alignment & Qt::AlignHCenter ? spare / 2
                                                                      : 0);
    PaintLargeLetters(painter, line.glyphRuns(), QPointF(left, top), style.Colour);
  }
}

QRectF LineInk(const QRectF& area, const QString& text, const TextStyle& style, Qt::Alignment alignment) {
  const QFontMetricsF metrics(style.Font());
  return metrics.tightBoundingRect(text).translated(
      Baseline(area, metrics.horizontalAdvance(text), metrics, alignment));
}

}  // namespace quorvia
