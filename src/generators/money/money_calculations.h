#pragma once

#include "generators/code_table.h"

namespace quorvia {

// Shopping lists, banknotes to add up, and the four operations on sums of money.
void AddMoneyCalculationCodes(CodeTable& table);

}  // namespace quorvia
