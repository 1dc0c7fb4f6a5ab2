#pragma once

#include <map>

#include "services/answers/boxes/box_answer.h"

namespace quorvia {

// Boxes of several characters each, edited like lines of text; boxes for a single sign may stand among them.
class Fields : public BoxAnswer {
 public:
  // When typing moves the caret on to the next field.
  enum class Advance { WhenFull, AtExpectedLength, Never };

  explicit Fields(Advance advance = Advance::WhenFull) : advance_(advance) {}

  // By default Left and Up lead to the previous field and Right and Down to the next. This sets another way.
  void Link(int from, Qt::Key arrow, int to) { links_[{from, arrow}] = to; }

  // The caret goes to the end of the text of a field that the highlight moves to.
  void SetCurrentBox(int index) override;
  // A full field that typing cannot leave, the last one, takes no more keys; elsewhere a field of one character is
  // typed over.
  void TypeCharacter(QChar character) override;
  // From now on a key of the keypad takes the place of the text of a field of one character, also where a full field
  // takes no typed key.
  void LetKeypadWriteOver() { keypad_writes_over_ = true; }
  void KeypadKey(const QString& command) override;
  // Left and Right move the caret within the text, and leave the field only at its ends.
  void PressKey(Qt::Key key) override;

 protected:
  int BoxToward(int index, Qt::Key key) const override;
  bool IsComplete(int index) const override;
  // Whether the current field keeps the highlight when it is full, having none to move on to.
  bool KeepsHighlight() const { return NextBoxIndex(CurrentBox()) == CurrentBox(); }

 private:
  Advance advance_;
  bool keypad_writes_over_ = false;
  std::map<std::pair<int, Qt::Key>, int> links_;
};

}  // namespace quorvia
