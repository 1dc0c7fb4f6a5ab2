#pragma once

#include "generators/code_table.h"

namespace quorvia {

// Two whole numbers or decimals to compare. They are drawn independently, so they may be equal.
void AddComparisonPairCodes(CodeTable& table);

}  // namespace quorvia
