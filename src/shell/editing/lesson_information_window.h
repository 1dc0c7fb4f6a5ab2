#pragma once

#include "lessons/lesson_access.h"
#include "services/classroom.h"

namespace quorvia {

// Lets the teacher change the lesson's texts and passwords. The lesson changes only once its file has been written.
void EditLessonInformation(Classroom& classroom, OpenLesson& open);

}  // namespace quorvia
