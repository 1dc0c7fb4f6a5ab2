#pragma once

#include <functional>

#include "platform/telex.h"
#include "services/answers/boxes/word_fields.h"

namespace quorvia {

// Boxes for a word out of a few, typed in Telex or written whole by a button. The keys 1 to 8 type nothing; a full box
// or Enter leads on to the next box, while a tone or a hat still goes onto a full one. A full box in which the pupil
// has put the caret takes no letter, and leads nowhere.
class ChosenWords : public WordFields {
 public:
  explicit ChosenWords(std::function<bool()> is_locked) : WordFields("12345678"), is_locked_(std::move(is_locked)) {}

  void PressKey(Qt::Key key) override {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return SetCurrentBox(NextBoxIndex(CurrentBox()));
    WordFields::PressKey(key);
  }

  void TypeCharacter(QChar character) override {
    const AnswerBox& box = Current();
    const bool is_mark = ComposeTelex(box.Text().left(box.Caret()), character).size() == box.Caret();
    if (box.IsFull() && !is_mark) {
      if (CaretPlaced()) return;
      // The letter goes on into the next box, as a full box of digits would have led there already.
      const int full = CurrentBox();
      SetCurrentBox(NextBoxIndex(full));
      if (CurrentBox() == full) return;
    }
    WordFields::TypeCharacter(character);
  }

 protected:
  // Puts a whole word into the current box and goes on, unless typing is locked.
  void Write(const QString& word) {
    if (is_locked_()) return;
    Current().SetText(word);
    SetCurrentBox(NextBoxIndex(CurrentBox()));
  }

  // Types an entry by keyboard, with Enter to go on to the next box unless the entry's own keys went on.
  void TypeEntry(Hand& hand, const QString& entry) const {
    const int box = CurrentBox();
    WordFields::Enter(hand, entry);
    if (CurrentBox() == box && box + 1 < Count()) hand.Press(Qt::Key_Return);
  }

 private:
  std::function<bool()> is_locked_;
};

}  // namespace quorvia
