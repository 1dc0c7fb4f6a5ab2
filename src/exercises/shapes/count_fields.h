#pragma once

#include "core/arithmetic.h"
#include "services/answers/boxes/fields.h"

namespace quorvia {

// Boxes for counts. A count is a number, so a zero before it changes nothing and an empty box counts as 0; Backspace,
// like the erase key, empties the box, so that a full box can be corrected. In an empty box it goes back to the box
// before, which typing has just left, and empties that.
class CountFields : public Fields {
 public:
  AnswerBox& AddCount(Item& parent, const QRectF& area, Whole count, int length, const BoxStyle& style);

  void KeypadKey(const QString& command) override;

 protected:
  void Backspace() override;
};

// Whether a box's text is this count.
bool IsCount(const QString& text, Whole count);

}  // namespace quorvia
