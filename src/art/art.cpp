#include "art/art.h"

#include "art/buttons.h"
#include "art/keypads.h"
#include "art/surroundings.h"

namespace quorvia {

void AddArt(MediaLibrary& media) {
  AddButtons(media);
  AddKeypads(media);
  AddSurroundings(media);
}

}  // namespace quorvia
