#pragma once

#include "generators/code_table.h"

namespace quorvia {

// The codes whose window draws the numbers itself, and only needs to be told what to ask.
void AddSelectorCodes(CodeTable& table);

// The ProblemKind of a ruler exercise: the pupil measures segments, or draws one.
constexpr Whole kRulerMeasures = 1;
constexpr Whole kRulerDraws = 2;

}  // namespace quorvia
