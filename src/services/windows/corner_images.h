#pragma once

#include "services/classroom.h"
#include "services/windows/tool_tip.h"

namespace quorvia {

// Help, about and exit, in the top right corner of every full window.
void AddCornerImages(Item& stage, ToolTip& tool_tip, Classroom& classroom);

}  // namespace quorvia
