#pragma once

#include "generators/code_table.h"

namespace quorvia {

// Amounts to make up from notes, and the money of two children to compare.
void AddMoneyComparisonCodes(CodeTable& table);

}  // namespace quorvia
