#pragma once

#include "generators/code_table.h"

namespace quorvia {

// The codes whose window draws the numbers itself, and only needs to be told what to ask.
void AddSelectorCodes(CodeTable& table);

}  // namespace quorvia
