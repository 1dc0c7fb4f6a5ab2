#pragma once

#include <vector>

#include "services/answers/answer.h"
#include "services/answers/boxes/answer_box.h"

namespace quorvia {

// An answer written into boxes, one of which is current. Boxes are added in the order of writing. A subclass says
// where the caret goes.
class BoxAnswer : public Answer {
 public:
  AnswerBox& AddBox(Item& parent, const QRectF& area, BoxRules rules, const BoxStyle& style = {});

  int Count() const { return static_cast<int>(boxes_.size()); }
  AnswerBox& Box(int index) const { return *boxes_[index]; }
  int CurrentBox() const { return current_; }
  virtual void SetCurrentBox(int index);

  bool IsEntered() const override;
  bool Mark() override;
  // Writes the current box's entry and moves on.
  void Hint() override;
  void Clear() override;

  // A sign typed in a number box that holds some of its number goes on into the sign box that follows it, however the
  // number was typed and mended and wherever its caret stands; in an empty one, or one whose text is to be replaced, it
  // is a slip and stays out. In a box whose text is shown as the one to replace, because the highlight moved to it with
  // text in it, by itself or by the pupil's key or click, the next character that the box takes replaces the whole
  // text, and goes to no other box. Then TypeCharacter says what the character does. A character that changes no box is
  // refused: it leaves no trace, and a Backspace or erase key right after it takes it back by doing nothing.
  void Type(QChar character) final;
  // The erase key does what Backspace does.
  void KeypadKey(const QString& command) override;
  // A forward key (Tab, Enter, or the arrow toward the box that the highlight went to) pressed right after a full box
  // moved the highlight on by itself is taken as that move, and Backspace then goes back to the box just left; every
  // other key goes to PressKey. A box with text that a key leads to shows its text as the one to replace, as does one
  // that is clicked, and Delete there erases that text; a key that leaves the highlight where it is puts the caret in
  // its box (CaretPlaced).
  void ControlKey(Qt::Key key) final;
  // Shift with Left, Right, Home or End selects in the current box, from where its caret stood, as in a text field:
  // the next character that the box takes replaces the selection, Backspace and Delete erase it, and any other key
  // ends it. In a box of one character it selects that character. Every other key with Shift is the key itself.
  void ShiftedKey(Qt::Key key) final;

  // Both type the entries one after another into whichever box is current, as a pupil does, and move on by Tab or a
  // click after an entry shorter than its box. A box that keeps the highlight when full gets the next entry. A hand
  // that tabs after full entries also presses Tab when a box has moved the highlight on by itself, which must not
  // move it again.
  void Demonstrate(Hand& hand, Attempt attempt) override;
  bool TypeEntries(Hand& hand, const QStringList& entries) override;
  std::vector<ShownEntry> Shown() const override;

 protected:
  // A box of one character is typed over; a longer one takes the character at its caret while it has room. A full
  // box moves the highlight on, and a character that finds its box full goes on with it, unless the pupil placed the
  // caret there: then the character goes nowhere.
  virtual void TypeCharacter(QChar character);
  // Where the caret goes when a box has been completed or hinted; `index` itself to stay. Boxes are written in the
  // order in which they were added: a box leads on to the next empty box after it, or where every box after it is
  // filled, to the box just after it; the last box leads back to the first empty box, if any.
  virtual int NextBoxIndex(int index) const;
  // Where an arrow key, Home or End leads from a box; `index` itself to stay.
  virtual int BoxToward(int index, Qt::Key key) const = 0;
  // What a key other than a character does: Tab and Shift+Tab go round the boxes, Enter goes on as Tab does but from
  // the last box where BoxToward says, Backspace and Delete erase, and the other keys lead where BoxToward says.
  virtual void PressKey(Qt::Key key);
  // Erases one character of the current box, which has text: the one before the caret, or in a box of one character
  // that character.
  virtual void EraseCharacter();
  // Moves the highlight on from a box that has just been completed, as typing does by itself.
  void MoveOn();
  // Backspace: in a box with text it erases one character; in an empty box it goes back to the box before and erases
  // the last character there.
  void Backspace();
  // Whether the current box's text is the one that the next character replaces.
  bool Replaces() const { return replaces_; }
  // Whether the pupil has put the caret in the current box with a key that left the highlight there, such as Home,
  // End, an arrow within its text or Delete: a full box then takes no character, and none but a sign after a number
  // goes on from it to another box, as in a text field of that length.
  bool CaretPlaced() const { return caret_placed_; }
  // Empties the current box if its text is the one to replace, for a key that writes into it by itself.
  void EmptyReplaced();
  // Erases the part of the current box that the pupil selected with Shift, for a key that writes into it by itself
  // or erases; false where there is none.
  bool EraseSelection();

  // Whether what has just been typed completes the box.
  virtual bool IsComplete(int index) const { return Box(index).IsFull(); }
  // The right entry of a box, and whether it holds one, where that depends on the other boxes.
  virtual QString RightEntry(int index) const { return Box(index).Rules().Expected; }
  virtual bool IsBoxRight(int index) const { return Box(index).IsRight(); }
  // For Demonstrate: an entry that the box takes and that is wrong, and how an entry is put into the current box.
  virtual QString SpoiledEntry(int index) const;
  virtual void Enter(Hand& hand, const QString& entry) const { hand.Enter(entry); }

  bool IsEmptyBox(int index) const { return index >= 0 && index < Count() && Box(index).IsEmpty(); }
  AnswerBox& Current() const { return Box(current_); }

 private:
  // Writes `count` entries; `entry_of` gives the entry meant for a box.
  void Write(Hand& hand, int count, const std::function<QString(int index)>& entry_of);
  // Presses the hand's forward key, or Tab where that does not move, as Enter in the last box.
  void GoOn(Hand& hand);
  // As a pupil who mends: types a wrong character into the current box and takes it back, before its entry.
  void TypeAndTakeBack(Hand& hand, const QString& entry);
  // As a pupil who types a sign too soon into an empty number box, or a digit into an empty sign box, and takes it
  // back, although the box kept it out.
  void SlipASign(Hand& hand);
  // As a pupil who types a wrong character into the current box, selects it with Shift and Home or End, and types
  // the entry over it.
  void SelectAndTypeOver(Hand& hand, const QString& entry);
  // Whether the box after a number box is its sign box, into which a sign typed after the number goes on.
  bool IsSignBoxAfter(int index) const;
  // As a pupil who writes a number of digits, mending it with Backspace or a caret key, and types the sign of the box
  // after it straight on; false where the number or the sign is none.
  bool MendBeforeSign(Hand& hand, int index, const QString& entry, const QString& sign);
  // As a pupil who goes back to a box written before, with Shift+Tab, an arrow or a click, and writes it again, over
  // its text or after erasing it; false when the box cannot be reached so.
  bool Retype(Hand& hand, int index, const QString& entry, bool erases);
  // Makes a box current with Shift+Tab, an arrow or a click; false when the box cannot be reached so.
  bool GoBackTo(Hand& hand, int index);
  // As a pupil who puts the caret in the current box with End, Home or an arrow and tries the entry's first character,
  // which a full box keeps out, then takes that back and erases the box before and after the caret. A box of one
  // character has no caret.
  void PlaceCaretAndErase(Hand& hand, const QString& entry);
  // The arrow that leads from the current box to `index`, if one does.
  std::optional<Qt::Key> ArrowTo(int index) const;
  void SetReplaces(bool replaces);
  // Makes a box current as a click does: its text, if any, is shown as the one that the next character replaces.
  void LeadTo(int index);
  // Goes on into the sign box after the current box with a sign typed in a number box; false where there is none.
  bool TypesSignAhead(QChar character);
  // Type, for a character that may be refused.
  void TypeOrRefuse(QChar character);
  // Type over the part of the current box that the pupil selected; a character that the box does not take leaves
  // the text and the selection as they were.
  void TypeOverSelection(QChar character);

  // What the boxes show and which one is current: what a refused key leaves as it was.
  struct Trace {
    std::vector<QString> Texts;
    int Current = 0;
    bool operator==(const Trace&) const = default;
  };
  Trace TraceNow() const;
  // Whether a Backspace or erase key pressed now takes back a refused key, which it does by doing nothing.
  bool TakesBackRefusedKey();

  std::vector<AnswerBox*> boxes_;
  int current_ = 0;
  // The box from which the highlight has just moved on by itself, until the next key or click.
  int moved_on_from_ = -1;
  // The highlight moved on to a box with text, which the next character replaces.
  bool replaces_ = false;
  bool caret_placed_ = false;
  // The keys refused one after another since the boxes last changed, while they still show `refused_at_`: each
  // Backspace takes back one of them.
  int refused_keys_ = 0;
  Trace refused_at_;
};

}  // namespace quorvia
