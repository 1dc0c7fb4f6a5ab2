#pragma once

#include "lessons/lesson_access.h"

class QWidget;

// Opening and writing lessons in front of the teacher: the password prompts, and a message for whatever fails.
namespace quorvia {

// True when the file has become the open lesson; otherwise `open` is as it was.
bool OpenLessonWithPrompts(QWidget* parent, const QString& path, OpenLesson& open);

// True when the lesson was written. The `fingerprint`, when given, becomes that of the file written.
bool WriteLessonOrTell(QWidget* parent, const QString& path, const LessonHeader& lesson,
                       QByteArray* fingerprint = nullptr);

// Writes the lesson over the open lesson's file; true when it was written. When something else has written that file
// since, the teacher is asked first whether to write over it.
bool WriteOverOpenLesson(QWidget* parent, OpenLesson& open, const LessonHeader& lesson);

// Writes a changed lesson to its own file, as above, and remembers a failure or a refusal for the next occasion.
void WriteOpenLesson(QWidget* parent, OpenLesson& open);

// The path with ".math" appended, unless it has that somewhere already.
QString WithLessonExtension(const QString& path);

}  // namespace quorvia
