/*
 * Sets out rows of a calculation from items already made on it, handing each new row the next
 * middle line. Corrections are placed beside items afterwards and take up no row.
 */
#include "services/blocks/lines/step_lines.h"

#include "services/palette.h"

namespace quorvia {

// Call this once a row, as it moves on each time: with a pitch of 700 and a Skip(200) after the
// first row, the middles are 0 and 900.
double StepLines::NextMiddle() {
  const double middle = next_middle_;
  next_middle_ += pitch_;
  return middle;
}

Label& StepLines::AddRow(const std::vector<Item*>& before, const std::vector<Item*>& after) {
  const double middle = NextMiddle();
  Label& equals = AddText("=");
  PlaceInRowEndingAt(before, -gap_, middle, gap_);
  std::vector<Item*> rest{&equals};
  rest.insert(rest.end(), after.begin(), after.end());
  PlaceInRow(rest, 0, middle, gap_);
  return equals;
}

void StepLines::AddRowFromColumn(const std::vector<Item*>& items, const std::vector<Item*>& before) {
  const double middle = NextMiddle();
  PlaceInRowEndingAt(before, -gap_, middle, gap_);
  PlaceInRow(items, 0, middle, gap_);
}

Label& StepLines::AddCorrection(const Item& item, const QString& text, Beside side, std::optional<TextStyle> style) {
  const TextStyle shown = style.value_or(style_.Coloured(palette::kSolution.OnBoard));
  Label& label = Add<Label>(text, shown);
  // The item may sit inside another, so its area is mapped to these lines. It is read once: place
  // the item first.
  const QRectF area = mapRectFromItem(&item, item.Rect());
  const QSizeF size = label.Rect().size();
  switch (side) {
    case Beside::Above:
      label.setPos(area.center().x() - size.width() / 2, area.top() - size.height());
      break;
    case Beside::Right:
      label.setPos(area.right() + gap_, area.center().y() - size.height() / 2);
      break;
    case Beside::Below:
      label.setPos(area.center().x() - size.width() / 2, area.bottom());
      break;
  }
  return label;
}

}  // namespace quorvia
