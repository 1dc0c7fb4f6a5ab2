#pragma once

#include "platform/look.h"
#include "platform/stage/item.h"

namespace quorvia {

// A numerator and a denominator, centred above and below their bar.
class FractionLabel : public Item {
 public:
  FractionLabel(Item* parent, const QString& numerator, const QString& denominator, const TextStyle& style = {});
};

// Puts a bar under `numerator`, and `denominator` under the bar. The two are of one width and have one parent.
void StackAsFraction(Item& numerator, Item& denominator, double clearance, QColor colour = colour::kWhite);

}  // namespace quorvia
