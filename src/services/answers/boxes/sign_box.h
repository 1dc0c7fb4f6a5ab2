#pragma once

#include "core/numbers/signs.h"
#include "services/answers/boxes/answer_box.h"

namespace quorvia {

// The rules of a box for the sign between two values that compare so. Its keypad is keypad::kComparison.
inline BoxRules SignRules(std::strong_ordering order) { return {.Expected = ComparisonSign(order), .Accepts = "<>="}; }

}  // namespace quorvia
