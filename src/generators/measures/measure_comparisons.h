#pragma once

#include "generators/code_table.h"

namespace quorvia {

// Two measures of one kind to compare.
void AddMeasureComparisonCodes(CodeTable& table);

// Of ProblemMode: each measure is a whole count of one unit, or of two.
inline constexpr Whole kComparesOneUnit = 1, kComparesTwoUnits = 3;

}  // namespace quorvia
