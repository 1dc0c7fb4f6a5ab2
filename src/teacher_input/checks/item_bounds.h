#pragma once

#include "generators/item_bounds.h"
#include "teacher_input/checks/entries.h"

namespace quorvia::input {

// After a panel's own checks: the teacher's problem keeps the bounds of the item's problems, or is refused with a
// reason that names them.
void CheckItemBounds(const NumberBounds& bounds, const Problem& draft);

}  // namespace quorvia::input
