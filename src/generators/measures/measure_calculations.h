#pragma once

#include "generators/code_table.h"

namespace quorvia {

// Two measures added or subtracted, or one multiplied or divided by a number, in one unit or in two.
void AddMeasureCalculationCodes(CodeTable& table);

}  // namespace quorvia
