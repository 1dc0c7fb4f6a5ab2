#pragma once

#include "generators/code_table.h"

namespace quorvia {

// Three whole numbers joined by additions and subtractions. Worked from the left, no step falls below 0.
void AddThreeNumberCodes(CodeTable& table);

}  // namespace quorvia
