#pragma once

#include "platform/media/media_library.h"

namespace quorvia {

// The logo, banner, books and ornaments of the main window, the player and the editor.
void AddDecorations(MediaLibrary& media);

}  // namespace quorvia
