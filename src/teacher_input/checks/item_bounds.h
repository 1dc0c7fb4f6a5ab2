#pragma once

#include "generators/item_bounds.h"
#include "teacher_input/checks/entries.h"

namespace quorvia::input {

// After a panel's own checks: the numbers that the panel wrote into the draft, which held `opened` before, keep the
// bounds of the item's problems, or are refused with a reason that names them. What the panel left as it was is the
// window's own.
void CheckItemBounds(const NumberBounds& bounds, const Problem& opened, const Problem& draft);

}  // namespace quorvia::input
