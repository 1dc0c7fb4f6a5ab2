#pragma once

#include "generators/code_table.h"

namespace quorvia {

// Drills of grades 1 and 2 on one small fact each: sums within 3 to 9, zero, round tens, one fixed units digit.
void AddAddSubDrillCodes(CodeTable& table);

}  // namespace quorvia
