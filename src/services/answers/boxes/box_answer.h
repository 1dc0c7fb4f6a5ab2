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
  void ControlKey(Qt::Key key) override;

  // Both type the entries one after another into whichever box is current, as a pupil does, and move on by Tab or a
  // click only after an entry shorter than its box. A box that keeps the highlight when full gets the next entry.
  void Demonstrate(Hand& hand, Attempt attempt) override;
  bool TypeEntries(Hand& hand, const QStringList& entries) override;
  std::vector<ShownEntry> Shown() const override;

 protected:
  // Where the caret goes when a box has been completed or hinted; `index` itself to stay.
  virtual int NextBoxIndex(int index) const = 0;
  // Where an arrow key, Home or End leads from a box; `index` itself to stay.
  virtual int BoxToward(int index, Qt::Key key) const = 0;
  virtual void Backspace() = 0;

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
};

}  // namespace quorvia
