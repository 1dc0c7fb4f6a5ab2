#pragma once

#include "core/arithmetic.h"
#include "services/answers/boxes/fields.h"

namespace quorvia {

// Boxes for counts. A count is a number, so a zero before it changes nothing and an empty box counts as 0.
class CountFields : public Fields {
 public:
  AnswerBox& AddCount(Item& parent, const QRectF& area, Whole count, int length, const BoxStyle& style);
};

// Whether a box's text is this count.
bool IsCount(const QString& text, Whole count);

}  // namespace quorvia
