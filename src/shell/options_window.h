#pragma once

#include "services/classroom.h"

namespace quorvia {

// Lets the teacher change the settings, starting from those of the file. If they cannot be saved the program ends.
void ShowOptions(Classroom& classroom);

}  // namespace quorvia
