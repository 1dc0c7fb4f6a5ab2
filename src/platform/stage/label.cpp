#include "platform/stage/label.h"

#include <QFontMetricsF>
#include <QPainter>

namespace quorvia {
namespace {

constexpr double kSmallestShare = 0.5;
// Below this share of its size a text no longer reads from the back of the class, though it fits.
constexpr double kReadableShare = 0.6;
constexpr double kShrinkStep = 0.94;

// As many words as the area holds, and an ellipsis for the rest.
QString Shortened(QString text, const QFont& font, const QRectF& area) {
  const QFontMetricsF metrics(font);
  for (qsizetype end = text.lastIndexOf(u' '); end > 0; end = text.lastIndexOf(u' ')) {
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
  if (alignment_) {
    FitText();
  } else {
    SetArea({pos(), QSizeF(style_.Width(text_), style_.LineHeight())});
  }
  update();
}

void Label::SetColour(QColor colour) {
  style_.Colour = colour;
  update();
}

void Label::FitText() {
  const bool hangs_from_top = *alignment_ & Qt::AlignTop;
  for (style_.Points = full_points_;; style_.Points *= kShrinkStep) {
    wraps_ = hangs_from_top || text_.contains(u'\n') || style_.Width(text_) > Rect().width();
    const QSizeF needed = wraps_ ? WrappedRect().size() : QSizeF(0, 0);
    fits_ = needed.width() <= Rect().width() && needed.height() <= Rect().height();
    if (fits_ || style_.Points * kShrinkStep < full_points_ * kSmallestShare) return;
  }
}

QRectF Label::WrappedRect() const {
  return QFontMetricsF(style_.Font()).boundingRect(Rect(), *alignment_ | Qt::TextWordWrap, text_);
}

void Label::Paint(QPainter& painter) {
  if (!wraps_) return DrawLine(painter, Rect(), text_, style_, alignment_.value_or(Qt::AlignLeft));
  painter.setFont(style_.Font());
  painter.setPen(style_.Colour);
  painter.drawText(Rect(), *alignment_ | Qt::TextWordWrap, fits_ ? text_ : Shortened(text_, style_.Font(), Rect()));
}

std::optional<Footprint> Label::Occupies() const {
  if (text_.trimmed().isEmpty()) return std::nullopt;
  const QRectF ink = wraps_ ? WrappedRect() : LineInk(Rect(), text_, style_, alignment_.value_or(Qt::AlignLeft));
  const double shrink = style_.Points / full_points_;
  return Footprint{ink, "text \"" + text_ + '"', !fits_ || shrink < kReadableShare, shrink};
}

}  // namespace quorvia
