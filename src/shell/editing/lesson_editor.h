#pragma once

#include "catalogue/catalogue_file.h"
#include "lessons/lesson_access.h"
#include "services/classroom.h"

namespace quorvia {

// Lets the teacher add, change, reorder, delete and preview the lesson's items. Every change is written at once. One
// that cannot be written is reported and stays in memory, and is tried again when the editor closes.
void ShowLessonEditor(Classroom& classroom, const ActionCatalogue& catalogue, OpenLesson& open);

}  // namespace quorvia
