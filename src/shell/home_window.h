#pragma once

#include "catalogue/catalogue_file.h"
#include "lessons/lesson_access.h"
#include "shell/shell_window.h"

namespace quorvia {

class Button;
class Label;

// The teacher's home: it shows the open lesson, and makes, opens, saves, edits and plays lessons.
class HomeWindow final : public ShellWindow {
 public:
  explicit HomeWindow(Classroom& classroom);
  ~HomeWindow() override;
  // Starts reading what the window shows first, so that it is read while the loading window shows.
  static void Prepare(Screen& screen);

  const OpenLesson& Lesson() const { return lesson_; }
  // What the Open and Save-as buttons do once a file has been chosen.
  void OpenLessonAt(const QString& path);
  void SaveLessonAs(const QString& chosen_path);
  // Opens the lesson as the Open button does, once the teacher is back at this window with nothing above it: a later
  // start of the program hands its lesson over at any moment, perhaps while a lesson is played. The last one waits.
  void OpenWhenFree(const QString& path);

  // Runs once the window is on the screen, for work that must not delay that.
  std::function<void()> OnFirstPainted;

 private:
  void Decorate();
  void AddLessonTexts();
  void AddCommands();
  const ActionCatalogue& Catalogue();
  void ReadCatalogue();
  void ShowLesson();

  void NewLesson();
  void EditLesson();
  // Where the program keeps its lessons.
  QString LessonFolder() const;
  void ChooseLessonToOpen();
  void OpenChosenLesson(const QString& path);
  bool MayLeaveOpenLesson();
  bool MayEnd();
  bool IsFree() const;
  void OpenWaitingLesson();
  void ChooseNameToSave();
  bool IsOpenFile(const QString& path) const;
  bool MayOverwrite(const QString& path);
  void PlayLesson();

  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

  OpenLesson lesson_;
  ActionCatalogue catalogue_;
  bool catalogue_read_ = false;
  bool first_painted_ = false;
  QString waiting_lesson_;  // handed over while the window was not free
  Label* title_;
  Label* description_;
  Label* file_name_;
  Button* save_;
  Button* edit_;
  Button* play_;
};

}  // namespace quorvia
