/*
 * Paints a text in equal cells and reports the space its ink takes up.
 */
#include "services/blocks/columns/digit_row.h"

namespace quorvia {

std::optional<Footprint> DigitRow::Occupies() const {
  if (text_.isEmpty()) return std::nullopt;
  const QRectF ink = LineInk(Rect(), text_, style_);
  // The row spans its full width; the last value tells whether the text, set normally, would be
  // wider than that.
  return Footprint{
      {0, ink.top(), Rect().width(), ink.height()}, "digits \"" + text_ + '"', style_.Width(text_) > Rect().width()};
}

void DigitRow::Paint(QPainter& painter) {
  for (qsizetype i = 0; i < text_.size(); ++i) {
    const double width = Rect().width() / text_.size();
    DrawLine(painter, {i * width, 0, width, Rect().height()}, text_[i], style_);
  }
}

}  // namespace quorvia
