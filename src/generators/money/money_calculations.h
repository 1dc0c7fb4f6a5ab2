#pragma once

#include "generators/code_table.h"

namespace quorvia {

// Shopping lists, banknotes to add up, and the four operations on sums of money.
void AddMoneyCalculationCodes(CodeTable& table);

// Of EntryIndex, in an addition or a subtraction of sums of money: three sums, or two.
inline constexpr Whole kThreeSums = 0, kTwoSums = 1;

}  // namespace quorvia
