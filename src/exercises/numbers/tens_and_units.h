#pragma once

#include "core/arithmetic.h"
#include "platform/stage/item.h"

namespace quorvia {

// A number as a strip of pictures: one for each ten, then one for each unit.
class TensAndUnits : public Item {
 public:
  // Picture set 1 is counting sticks, set 2 beads.
  TensAndUnits(Item* parent, Whole number, Whole picture_set);
};

}  // namespace quorvia
