#pragma once

#include "platform/media/media_library.h"

namespace quorvia {

// The animations and pictures that answer a right or a wrong result.
void AddFeedbackArt(MediaLibrary& media);

}  // namespace quorvia
