#pragma once

#include <QPointF>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace quorvia {

class Item;

// How a hand mends what it types: not at all, by typing a wrong character and taking it back, by going back to a
// box written before and writing it again after erasing it or over its text, by typing a sign too soon into an
// empty number box and taking it back, by selecting a wrong character with Shift and an arrow, Home or End and typing
// over it, or by mending a number with Backspace or a caret key and typing its sign straight after it.
enum class Mending { None, TakesBack, Retypes, TypesOver, SlipsASign, Selects, SignAfterMending };

// A pupil's hand, with which an answer shows the robot pupil how it is given. Every move is a real key or mouse event.
class Hand {
 public:
  virtual ~Hand() = default;

  // Enters a text on the keyboard or, when the hand prefers the mouse and the keys are there, on the keypad.
  virtual void Enter(const QString& text) = 0;
  virtual void Press(Qt::Key key) = 0;
  virtual void ClickKeypad(const QString& command) = 0;
  // Points are in the item's own coordinates; none means its middle.
  virtual void Click(const Item& item, std::optional<QPointF> at = {}) = 0;
  virtual void Drag(const Item& from, const Item& to, std::optional<QPointF> drop_at = {}) = 0;
  virtual void DoubleClick(const Item& item, std::optional<QPointF> at = {}) = 0;
  // Moves the pointer through points of an item with no button held, or with the left one held from the first point
  // to the last.
  virtual void MoveAlong(const Item& item, const std::vector<QPointF>& path) = 0;
  virtual void DragAlong(const Item& item, const std::vector<QPointF>& path) = 0;
  // Lets timers run until the condition holds; false when it never did.
  virtual bool WaitUntil(const std::function<bool()>& condition) = 0;

  virtual bool PrefersMouse() const = 0;
  // Whether the hand also presses its forward key after an entry that filled its box, as children are taught to.
  virtual bool TabsAfterFullEntries() const { return false; }
  // The key with which the hand goes on from a box: Tab, or Enter.
  virtual Qt::Key ForwardKey() const { return Qt::Key_Tab; }
  // Whether the hand types "." for the decimal comma.
  virtual bool WritesPointForComma() const { return false; }
  virtual Mending Mends() const { return Mending::None; }
  // Takes back the last character typed: with the keypad's erase key when the hand prefers the mouse and the keypad
  // has one, else with Backspace.
  virtual void Erase() { Press(Qt::Key_Backspace); }
  // Any of 0 to count - 1, for choosing what to spoil.
  virtual int Choose(int count) = 0;
  // Records one entry of the answer.
  virtual void Note(const QString& entry) = 0;
};

enum class Attempt { Right, Spoiled };

// An entry given to be typed may name keys in braces, pressed where they stand, as in "77{Tab}". These are its
// characters alone.
inline QString TypedCharacters(const QString& entry) {
  QString characters;
  bool in_name = false;
  for (const QChar character : entry) {
    if (character == u'{' || character == u'}') {
      in_name = character == u'{';
    } else if (!in_name) {
      characters += character;
    }
  }
  return characters;
}

// What one box of an answer shows.
struct ShownEntry {
  QString Text;
  bool IsMarkedWrong = false;
};

// How a check, and the solution after it, mark a thing that the pupil chooses, colours, ticks or drops: red where what
// she gave there is wrong, in the solution's style where something was wanted there that she did not give.
enum class ChoiceMark { None, Wrong, Correction };

// One such thing: what the pupil gave there (empty for nothing, or for what the answer does not judge) and what the
// right answer has there (empty for nothing), as the answer names them, and its mark.
struct MarkedChoice {
  QString Name;
  QString Given;
  QString Wanted;
  ChoiceMark Mark = ChoiceMark::None;
};

// What the pupil fills in, clicks or drags for one problem. The frame knows answers through this interface only.
class Answer {
 public:
  virtual ~Answer() = default;

  virtual bool IsEntered() const = 0;
  // Whether the whole answer is right. What is wrong gets marked.
  virtual bool Mark() = 0;
  virtual void Hint() = 0;
  // Whether a hint would write anything now; one that would not is not charged.
  virtual bool HasHint() const { return true; }
  virtual void Clear() = 0;

  // A typed character, a key of the keypad, and any other key. Only keys that move arrive while typing is locked.
  virtual void Type(QChar /*character*/) {}
  virtual void KeypadKey(const QString& /*command*/) {}
  virtual void ControlKey(Qt::Key /*key*/) {}
  // A key other than a character pressed with Shift held: where the answer makes nothing else of it, the key itself.
  virtual void ShiftedKey(Qt::Key key) { ControlKey(key); }

  // An answer in words also hears the system's input method: the text it has finished, and the draft of a word that
  // its next text replaces.
  virtual bool TakesWords() const { return false; }
  virtual void TypeComposed(const QString& /*text*/, const QString& /*draft*/) {}

  // Gives the right answer, or one with a single entry spoiled, starting from the cleared state.
  virtual void Demonstrate(Hand& hand, Attempt attempt) = 0;
  // Types the entries one after another, as a pupil does, starting from the cleared state. False for an answer that
  // is not typed.
  virtual bool TypeEntries(Hand& /*hand*/, const QStringList& /*entries*/) { return false; }
  // What the boxes show, in the order of writing.
  virtual std::vector<ShownEntry> Shown() const { return {}; }
  // The right answers that the boxes may hold where there are several, such as each order of two terms that may
  // change places, as the texts of every box in the order of writing; empty where the right answer is one.
  virtual std::vector<QStringList> RightAnswers() const { return {}; }
  // The things to choose, colour, tick or drop, with their marks; empty for an answer that is typed.
  virtual std::vector<MarkedChoice> MarkedChoices() const { return {}; }
};

}  // namespace quorvia
