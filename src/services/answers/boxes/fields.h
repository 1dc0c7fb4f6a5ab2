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

  // Left and Right move the caret within the text, and leave the field only at its ends.
  void PressKey(Qt::Key key) override;

 protected:
  int NextBoxIndex(int index) const override { return std::min(index + 1, Count() - 1); }
  int BoxToward(int index, Qt::Key key) const override;
  void Backspace() override;
  bool IsComplete(int index) const override;

 private:
  Advance advance_;
  std::map<std::pair<int, Qt::Key>, int> links_;
};

}  // namespace quorvia
