#pragma once

#include "services/classroom.h"

namespace quorvia {

// The whole run of the program, from reading the settings to closing the main window. `lesson_path` may name a lesson
// to open. Returns the exit status.
int RunShell(Classroom& classroom, const QString& lesson_path);

}  // namespace quorvia
