#pragma once

#include "generators/code_table.h"

namespace quorvia {

// Two measures added or subtracted, or one multiplied or divided by a number, in one unit or in two.
void AddMeasureCalculationCodes(CodeTable& table);

// Of LayoutMode: the quantities, and the answer, in one unit or in two.
inline constexpr Whole kInOneUnit = 0, kInTwoUnits = 1;

}  // namespace quorvia
