#pragma once

#include "platform/media/media_library.h"

namespace quorvia {

// The pocket calculator, and a picture of each of its keys under Khac/MayTinh/.
void AddCalculator(MediaLibrary& media);

}  // namespace quorvia
