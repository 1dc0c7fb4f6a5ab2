#pragma once

#include "catalogue/catalogue_file.h"
#include "core/settings.h"
#include "lessons/lesson.h"

class QWidget;

// The window in which the teacher takes catalogue entries into a lesson. It changes the lesson in memory; both calls
// return true when it has, however the window was closed, and the caller then writes the file.
namespace quorvia {

struct PickerTask {
  const ActionCatalogue& Catalogue;
  LessonHeader& Lesson;
  QString LessonPath;  // a read-only file stops every pick; empty while the lesson has no file
};

// Appends an item for each pick. The details are empty until an entry is clicked.
bool AddLessonItems(QWidget* parent, const PickerTask& task, const UserSettings& defaults);

// Changes the item of that index, whose entry in the catalogue is `entry`.
bool ChangeLessonItem(QWidget* parent, const PickerTask& task, int item, int entry);

}  // namespace quorvia
