#pragma once

#include "platform/look.h"
#include "platform/stage/item.h"

namespace quorvia {

// The cell of one character in every written calculation, at the default TextStyle.
inline constexpr QSizeF kCell{260, 465};

// The cells of `count` characters in a row that ends at `top_right`, each `width` wide.
inline QRectF CellsEndingAt(QPointF top_right, qsizetype count, double width = kCell.width()) {
  return {top_right.x() - width * count, top_right.y(), width * count, kCell.height()};
}

// A text painted one character to a cell, so that digits stand exactly in their columns.
class DigitRow : public Item {
 public:
  // The characters share `area` equally.
  DigitRow(Item* parent, const QString& text, const QRectF& area, const TextStyle& style = {})
      : Item(parent, area), text_(text), style_(style) {}

  const QString& Text() const { return text_; }
  std::optional<Footprint> Occupies() const override;

 private:
  void Paint(QPainter& painter) override;

  QString text_;
  TextStyle style_;
};

}  // namespace quorvia
