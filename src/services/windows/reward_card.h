#pragma once

#include "services/classroom.h"

namespace quorvia {

// Plays a scene and a tune, until a click, once the score has grown by RewardPoints since the last reward. Whether
// rewards are switched on is for the caller to ask.
void ShowRewardIfDue(Classroom& classroom);

}  // namespace quorvia
