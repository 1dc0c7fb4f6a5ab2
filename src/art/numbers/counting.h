#pragma once

#include "platform/media/media_library.h"

namespace quorvia {

// Things to count, alone, in rows and in groups, and the tags and cards that number them.
void AddCountingPictures(MediaLibrary& media);

}  // namespace quorvia
