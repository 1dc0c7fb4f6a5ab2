#include "art/art.h"

namespace quorvia {

void AddArt(MediaLibrary&) {}

}  // namespace quorvia
