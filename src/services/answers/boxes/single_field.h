#pragma once

#include "services/answers/boxes/fields.h"

namespace quorvia {

// A whole answer in one field, which takes no more characters than the expected text has.
class SingleField : public Fields {
 public:
  // The field holds the expected text, or as many characters as the rules allow where that is more, and is as large
  // as that needs; place it through Field().
  SingleField(Item& parent, BoxRules rules, const BoxStyle& style = {});

  AnswerBox& Field() const { return Box(0); }
};

}  // namespace quorvia
