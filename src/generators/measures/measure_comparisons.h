#pragma once

#include "generators/code_table.h"

namespace quorvia {

// Two measures of one kind to compare.
void AddMeasureComparisonCodes(CodeTable& table);

}  // namespace quorvia
