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
  // A digit typed at the front of a number written from its units goes in front, and the caret stays before it.
  const bool in_front = WritesUnitsFirst(CurrentBox()) && box.Caret() == 0 && !box.IsFull();
  Fields::TypeCharacter(character);
  if (in_front && &Current() == &box) box.SetCaret(0);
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
  // Each run of characters is a number as it is read, typed from its units where the box that it starts in is
  // written so; key names are pressed where they stand.
  for (qsizetype start = 0; start < entry.size();) {
    const qsizetype open = entry.indexOf(u'{', start);
    const qsizetype close = open < 0 ? -1 : entry.indexOf(u'}', open);
    const qsizetype end = close < 0 ? entry.size() : open;
    QString run = entry.mid(start, end - start);
    if (WritesUnitsFirst(CurrentBox())) std::ranges::reverse(run);
    hand.Enter(run);
    if (close < 0) return;
    hand.Enter(entry.mid(open, close + 1 - open));
    start = close + 1;
  }
}

}  // namespace quorvia
