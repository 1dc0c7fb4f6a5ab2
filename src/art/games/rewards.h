#pragma once

#include "platform/media/media_library.h"

namespace quorvia {

// The scenes and tunes of the reward window.
void AddRewards(MediaLibrary& media);

}  // namespace quorvia
