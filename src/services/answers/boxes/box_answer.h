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

  // A box of one character is typed over; a longer one takes the character at its caret while it has room.
  void Type(QChar character) override;
  void KeypadKey(const QString& command) override;
  // A forward key (Tab, Enter, or the arrow toward the box that the highlight went to) pressed right after a full box
  // moved the highlight on by itself is taken as that move; every other key goes to PressKey.
  void ControlKey(Qt::Key key) final;

  // Both type the entries one after another into whichever box is current, as a pupil does, and move on by Tab or a
  // click after an entry shorter than its box. A box that keeps the highlight when full gets the next entry. A hand
  // that tabs after full entries also presses Tab when a box has moved the highlight on by itself, which must not
  // move it again.
  void Demonstrate(Hand& hand, Attempt attempt) override;
  bool TypeEntries(Hand& hand, const QStringList& entries) override;
  std::vector<ShownEntry> Shown() const override;

 protected:
  // Where the caret goes when a box has been completed or hinted; `index` itself to stay.
  virtual int NextBoxIndex(int index) const = 0;
  // Where an arrow key, Home or End leads from a box; `index` itself to stay.
  virtual int BoxToward(int index, Qt::Key key) const = 0;
  virtual void Backspace() = 0;
  // What a key other than a character does: Tab and Shift+Tab go round the boxes, Backspace and Delete erase, and the
  // other keys lead where BoxToward says.
  virtual void PressKey(Qt::Key key);
  // Moves the highlight on from a box that has just been completed, as typing does by itself.
  void MoveOn();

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

  std::vector<AnswerBox*> boxes_;
  int current_ = 0;
  // The box from which the highlight has just moved on by itself, until the next key or click.
  int moved_on_from_ = -1;
};

}  // namespace quorvia
