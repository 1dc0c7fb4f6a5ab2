#include "services/answers/boxes/two_unit_boxes.h"

#include <algorithm>

namespace quorvia {

AnswerBox& TwoUnitBoxes::AddNumber(Item& parent, const QRectF& cells, Whole expected, Writing writing,
                                   const BoxStyle& style) {
  const QString text = QString::number(expected);
  writings_.push_back(writing);
  // The digits of a column result stand under the columns' digits.
  BoxStyle shown = style;
  shown.InColumns = shown.FromTheUnits = writing == Writing::UnitsFirst;
  return AddBox(parent, cells, {.Expected = text, .MaxLength = static_cast<int>(text.size())}, shown);
}

void TwoUnitBoxes::SetCurrentBox(int index) {
  Fields::SetCurrentBox(index);
  Current().SetCaret(WritesUnitsFirst(index) ? 0 : static_cast<int>(Current().Text().size()));
}

void TwoUnitBoxes::TypeCharacter(QChar character) {
  AnswerBox& box = Current();
  if (!box.Accepted(character)) return;
  if (!box.IsFull()) {
    const int caret = box.Caret();
    box.Replace(caret, 0, character);
    if (caret == 0 && WritesUnitsFirst(CurrentBox())) box.SetCaret(0);
  }
  if (box.IsFull()) MoveOn();
}

void TwoUnitBoxes::PressKey(Qt::Key key) {
  AnswerBox& box = Current();
  const int caret = box.Caret();
  const int length = static_cast<int>(box.Text().size());
  if (key == Qt::Key_Left && caret > 0) return box.SetCaret(caret - 1);
  if (key == Qt::Key_Right && caret < length) return box.SetCaret(caret + 1);
  if (key == Qt::Key_Left || key == Qt::Key_Right) {
    const int next = std::clamp(CurrentBox() + (key == Qt::Key_Right ? 1 : -1), 0, Count() - 1);
    Fields::SetCurrentBox(next);
    return Current().SetCaret(key == Qt::Key_Right ? 0 : static_cast<int>(Current().Text().size()));
  }
  if (key == Qt::Key_Up || key == Qt::Key_Down) return;
  Fields::PressKey(key);
}

void TwoUnitBoxes::EraseCharacter() {
  AnswerBox& box = Current();
  if (WritesUnitsFirst(CurrentBox()) && box.Caret() == 0) {
    box.Replace(0, 1, {});
    return box.SetCaret(0);
  }
  Fields::EraseCharacter();
}

void TwoUnitBoxes::Enter(Hand& hand, const QString& entry) const {
  if (!WritesUnitsFirst(CurrentBox())) return hand.Enter(entry);
  QString reversed = entry;
  std::ranges::reverse(reversed);
  hand.Enter(reversed);
}

}  // namespace quorvia
