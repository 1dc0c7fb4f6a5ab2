#pragma once

#include "platform/look.h"
#include "platform/stage/item.h"

namespace quorvia {

class Label : public Item {
 public:
  // One line that takes the size of its text.
  Label(Item* parent, const QString& text, const TextStyle& style = {}, QPointF top_left = {});
  // A text within a fixed area. It wraps where there is room for more lines, and is set smaller if it must be.
  Label(Item* parent, const QString& text, const TextStyle& style, const QRectF& area,
        Qt::Alignment alignment = Qt::AlignCenter);

  // The text as it was given; it is shown with the digits of long numbers in groups, as textbooks print them.
  const QString& Text() const { return text_; }
  // The text as it is drawn and measured.
  const QString& Shown() const { return shown_; }
  // The style at its full size.
  TextStyle Style() const { return style_.Resized(full_points_); }
  // A text within a fixed area, which hangs from its top, takes `width` and as many lines as it then needs.
  void SetWidth(double width);
  void SetText(const QString& text);
  void SetColour(QColor colour);

  std::optional<Footprint> Occupies() const override;

 private:
  void Paint(QPainter& painter) override;
  void FitText();
  QRectF WrappedRect() const;

  QString text_;
  QString shown_;
  QString lines_;  // shown_ as it wraps at the chosen size
  TextStyle style_;
  double full_points_;
  std::optional<Qt::Alignment> alignment_;  // set when the area is fixed
  bool wraps_ = false;
  bool fits_ = true;
};

}  // namespace quorvia
