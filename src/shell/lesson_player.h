#pragma once

#include "lessons/lesson.h"
#include "services/classroom.h"

namespace quorvia {

// Lists the lesson's items and plays those that the teacher picks, until it is closed.
void ShowLessonPlayer(Classroom& classroom, const LessonHeader& lesson);

// Plays one item to its end, in the role that its kind gives and under the title of `grade`.
void PlayLessonItem(Classroom& classroom, const LessonItem& item, int grade);

}  // namespace quorvia
