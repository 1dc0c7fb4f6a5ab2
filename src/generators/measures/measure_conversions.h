#pragma once

#include "generators/code_table.h"

namespace quorvia {

// One measure written in two ways: 3 dm = 30 cm, or 2 m 5 cm = 205 cm.
void AddMeasureConversionCodes(CodeTable& table);

// Of ProblemOption, how the side of the larger unit is written: a whole count, a decimal, or two units.
inline constexpr Whole kConvertsWholeCount = 1, kConvertsDecimal = 2, kConvertsTwoUnits = 3;

}  // namespace quorvia
