#pragma once

#include "generators/code_table.h"

namespace quorvia {

// One measure written in two ways: 3 dm = 30 cm, or 2 m 5 cm = 205 cm.
void AddMeasureConversionCodes(CodeTable& table);

}  // namespace quorvia
