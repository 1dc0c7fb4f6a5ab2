#pragma once

#include "lessons/lesson_access.h"

class QWidget;

// Opening and writing lessons in front of the teacher: the password prompts, and a message for whatever fails.
namespace quorvia {

// True when the file has become the open lesson; otherwise `open` is as it was.
bool OpenLessonWithPrompts(QWidget* parent, const QString& path, OpenLesson& open);

// True when the lesson was written.
bool WriteLessonOrTell(QWidget* parent, const QString& path, const LessonHeader& lesson);

// Writes a changed lesson to its own file, and remembers a failure for the next occasion.
void WriteOpenLesson(QWidget* parent, OpenLesson& open);

// The path with ".math" appended, unless it has that somewhere already.
QString WithLessonExtension(const QString& path);

}  // namespace quorvia
