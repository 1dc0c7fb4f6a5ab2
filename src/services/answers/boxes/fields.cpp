/*
 * Edits the text within a field and leads from one field to another. In a field of several
 * characters a key moves the caret while it can, and otherwise passes to BoxAnswer. BoxToward
 * names the field that a key leads to, asking the links first.
 */
#include "services/answers/boxes/fields.h"

#include "platform/media/movie.h"

namespace quorvia {

void Fields::SetCurrentBox(int index) {
  const bool moves = index != CurrentBox();
  BoxAnswer::SetCurrentBox(index);
  if (moves) Current().SetCaret(static_cast<int>(Current().Text().size()));
}

void Fields::TypeCharacter(QChar character) {
  if (!Current().IsFull() || !KeepsHighlight()) BoxAnswer::TypeCharacter(character);
}

void Fields::KeypadKey(const QString& command) {
  // Emptied first, the field has room for the key; erasing needs the old text.
  if (keypad_writes_over_ && Current().Rules().MaxLength == 1 && command != kEraseKey) Current().SetText({});
  BoxAnswer::KeypadKey(command);
}

void Fields::PressKey(Qt::Key key) {
  AnswerBox& field = Current();
  const int caret = field.Caret();
  const int length = static_cast<int>(field.Text().size());
  if (field.Rules().MaxLength > 1) {
    if (key == Qt::Key_Left && caret > 0) return field.SetCaret(caret - 1);
    if (key == Qt::Key_Right && caret < length) return field.SetCaret(caret + 1);
    if (key == Qt::Key_Home) return field.SetCaret(0);
    if (key == Qt::Key_End) return field.SetCaret(length);
  }
  BoxAnswer::PressKey(key);
}

int Fields::BoxToward(int index, Qt::Key key) const {
  // A link's target is returned unclamped, so it must be the index of a box.
  if (const auto link = links_.find({index, key}); link != links_.end()) return link->second;
  if (key == Qt::Key_Left || key == Qt::Key_Up) return std::max(index - 1, 0);
  if (key == Qt::Key_Right || key == Qt::Key_Down) return std::min(index + 1, Count() - 1);
  return index;
}

bool Fields::IsComplete(int index) const {
  switch (advance_) {
    case Advance::WhenFull:
      return Box(index).IsFull();
    case Advance::AtExpectedLength:
      // A derived class may want another entry than the expected one, so the length is taken from
      // RightEntry.
      return Box(index).Text().size() >= RightEntry(index).size();
    case Advance::Never:
      break;
  }
  return false;
}

}  // namespace quorvia
