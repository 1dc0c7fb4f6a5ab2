#pragma once

#include "generators/code_table.h"

namespace quorvia {

// Two whole numbers or decimals to compare. They are drawn independently, so they may be equal.
void AddComparisonPairCodes(CodeTable& table);

// The ProblemOption of the round tens that the question names as such.
constexpr Whole kAskedAsRoundTens = 1;

}  // namespace quorvia
