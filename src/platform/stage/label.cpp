#include "platform/stage/label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <vector>

#include "core/number_text.h"
#include "platform/media/picture.h"
#include "platform/media/start_renderings.h"

namespace quorvia {
namespace {

constexpr double kSmallestShare = 0.5;
// Below this share of its size a text no longer reads from the back of the class, though it fits.
constexpr double kReadableShare = 0.6;
constexpr double kShrinkStep = 0.94;
constexpr std::size_t kMostSteps = 16;  // more than it takes to reach the smallest share
// Around the ink of a text kept as a rendering, for antialiasing and marks that reach past their glyph's box, as a
// share of the text's size.
constexpr double kInkMargin = 0.15;

// As many words as the area holds, and an ellipsis for the rest.
QString Shortened(QString text, const QFont& font, const QRectF& area) {
  const QFontMetricsF metrics(font);
  static const QRegularExpression kBlank("[ \n]");
  for (qsizetype end = text.lastIndexOf(kBlank); end > 0; end = text.lastIndexOf(kBlank)) {
    text = text.left(end) + u'…';
    if (metrics.boundingRect(area, Qt::TextWordWrap, text).height() <= area.height()) break;
  }
  return text;
}

}  // namespace

Label::Label(Item* parent, const QString& text, const TextStyle& style, QPointF top_left)
    : Item(parent, {top_left, QSizeF()}), style_(style), full_points_(style.Points) {
  SetText(text);
}

Label::Label(Item* parent, const QString& text, const TextStyle& style, const QRectF& area, Qt::Alignment alignment)
    : Item(parent, area), style_(style), full_points_(style.Points), alignment_(alignment) {
  SetText(text);
}

void Label::SetText(const QString& text) {
  text_ = text;
  shown_ = AsWrapped(GroupedNumbers(text));
  if (alignment_) {
    FitText();
  } else {
    SetArea({pos(), QSizeF(style_.Width(shown_), style_.LineHeight())});
  }
  update();
}

void Label::SetWidth(double width) {
  SetArea({pos(), QSizeF(width, Style().WrappedHeight(shown_, width))});
  SetText(text_);
}

void Label::SetColour(QColor colour) {
  style_.Colour = colour;
  update();
}

// The largest of the sizes, each a step below the last, at which the text fits, or else the smallest. A smaller size
// never needs more room, so the sizes are searched by halves: measuring a text at a size that it has not had yet costs
// more than anything else that a new problem does.
void Label::FitText() {
  std::vector<double> sizes{full_points_};
  while (sizes.back() * kShrinkStep >= full_points_ * kSmallestShare && sizes.size() < kMostSteps) {
    sizes.push_back(sizes.back() * kShrinkStep);
  }
  const bool hangs_from_top = *alignment_ & Qt::AlignTop;
  const auto fits_at = [&](std::size_t step) {
    style_.Points = sizes[step];
    wraps_ = hangs_from_top || shown_.contains(u'\n') || style_.Width(shown_) > Rect().width();
    if (wraps_) lines_ = WrappedText(shown_, style_).Lines(Rect().width());
    const QSizeF needed = wraps_ ? WrappedRect().size() : QSizeF(0, 0);
    fits_ = needed.width() <= Rect().width() && needed.height() <= Rect().height();
    return fits_;
  };
  if (fits_at(0)) return;
  std::size_t too_large = 0;              // the text does not fit at this step
  std::size_t chosen = sizes.size() - 1;  // and fits at this one, unless it is the smallest
  while (chosen - too_large > 1) {
    const std::size_t middle = (too_large + chosen) / 2;
    (fits_at(middle) ? chosen : too_large) = middle;
  }
  if (style_.Points != sizes[chosen]) fits_at(chosen);
}

QRectF Label::WrappedRect() const {
  return QFontMetricsF(style_.Font()).boundingRect(Rect(), *alignment_ | Qt::TextWordWrap, lines_);
}

void Label::Paint(QPainter& painter) {
  const auto draw = [this](QPainter& on) {
    if (!wraps_) return DrawLine(on, Rect(), shown_, style_, alignment_.value_or(Qt::AlignLeft));
    const QString shown = fits_ ? lines_ : Shortened(lines_, style_.Font(), Rect());
    // What is read is the text, not where its lines end.
    TextListening::Note(on, style_.Font(), fits_ ? shown_ : QString(shown).replace(u'\n', u' '));
    DrawLines(on, Rect(), *alignment_, shown, style_);
  };
  // A start shows its texts as the last start drew them, which costs less than drawing their letters.
  if (!StartRenderings::Lasts() || shown_.isEmpty() || TextListening::Active()) return draw(painter);
  const QRectF ink = wraps_ ? WrappedRect() : LineInk(Rect(), shown_, style_, alignment_.value_or(Qt::AlignLeft));
  const double margin = style_.Points * kTwipsPerPoint * kInkMargin;
  const QString key = QString("text %1|%2|%3|%4|%5x%6")
                          .arg(style_.Font().key(), style_.Colour.name(QColor::HexArgb))
                          .arg(alignment_.value_or(Qt::AlignLeft).toInt())
                          .arg(fits_)
                          .arg(Rect().width(), 0, 'g', 9)
                          .arg(Rect().height(), 0, 'g', 9);
  PaintKept(painter, key + u'|' + shown_, ink.adjusted(-margin, -margin, margin, margin), draw);
}

std::optional<Footprint> Label::Occupies() const {
  if (text_.trimmed().isEmpty()) return std::nullopt;
  const QRectF ink = wraps_ ? WrappedRect() : LineInk(Rect(), shown_, style_, alignment_.value_or(Qt::AlignLeft));
  const double shrink = style_.Points / full_points_;
  return Footprint{ink, "text \"" + text_ + '"', !fits_ || shrink < kReadableShare, shrink};
}

}  // namespace quorvia
