/*
 * Declares one function that works on the caller's media library by reference.
 */
#pragma once

#include "platform/media/media_library.h"

namespace quorvia {

void AddKeypads(MediaLibrary& media);

}  // namespace quorvia
