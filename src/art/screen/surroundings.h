#pragma once

#include "platform/media/media_library.h"

namespace quorvia {

// The colour of a grade from 1 to 5, on its title and its book.
QColor GradeColour(int grade);

// What surrounds every exercise: the boards, the titles and the strip along the bottom.
void AddSurroundings(MediaLibrary& media);

}  // namespace quorvia
