#pragma once

#include <compare>

#include "services/answers/boxes/answer_box.h"

namespace quorvia {

// The sign that stands between two values that compare so: ComparisonSign(3 <=> 5) is "<".
inline QString ComparisonSign(std::strong_ordering order) { return order < 0 ? "<" : order > 0 ? ">" : "="; }

// The rules of a box for that sign. Its keypad is "SoSanh.swf".
inline BoxRules SignRules(std::strong_ordering order) { return {.Expected = ComparisonSign(order), .Accepts = "<>="}; }

}  // namespace quorvia
