#pragma once

#include <optional>

#include "catalogue/catalogue_file.h"
#include "lessons/lesson_access.h"
#include "services/classroom.h"

namespace quorvia {

// Lets the teacher make a lesson and its file. Gives nothing when the window is cancelled.
std::optional<OpenLesson> CreateLesson(Classroom& classroom, const ActionCatalogue& catalogue);

}  // namespace quorvia
