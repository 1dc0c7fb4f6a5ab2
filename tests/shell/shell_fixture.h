#pragma once

#include <QDialog>
#include <QTemporaryDir>

#include <deque>

#include "lessons/lesson.h"
#include "platform/stage/screen.h"
#include "platform/stage/stage_window.h"
#include "services/classroom.h"
#include "support/testing.h"

namespace quorvia {

// The shell off screen, in a program folder of its own, with a teacher at its windows. Exercises are only noted.
class ShellFixture : public testing::Test, public QObject {
 protected:
  ShellFixture();
  ~ShellFixture() override;

  // What the teacher does in the next form, or the next stage window, that opens. A script that leaves its window
  // open has it closed. A form or window with no script waiting is a failure.
  void InNextForm(std::function<void(QDialog&)> script) { form_scripts_.push_back(std::move(script)); }
  void InNextWindow(std::function<void(StageWindow&)> script) { window_scripts_.push_back(std::move(script)); }

  static void Click(StageWindow& window, const QString& item_name);
  static void Click(QDialog& form, const QString& button_name);
  // Replaces the text of a box, key by key.
  static void Type(QDialog& form, const QString& box_name, const QString& text);
  static QString TextOf(const StageWindow& window, const QString& label_name);

  static LessonHeader SampleLesson(int item_count = 2);
  // Writes a lesson into the folder and returns its path.
  QString Store(const QString& file_name, const LessonHeader& lesson) const;

  QTemporaryDir folder_;
  // The user's own settings folder, for when the program folder is closed.
  QString own_settings_ = folder_.filePath("config");
  RunContext context_{.AppDir = folder_.path()};
  Screen screen_{ProgramDir(), QSize(1024, 768)};
  Classroom classroom_{.Context = context_, .Display = screen_};

  QStringList played_;    // "code grade role" of each action that was run
  QStringList messages_;  // the texts of the message boxes
  bool answer_yes_ = true;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Attend(QDialog& form);
  void Attend(StageWindow& window);

  QByteArray config_variable_ = qgetenv("XDG_CONFIG_HOME");
  QByteArray runtime_variable_ = qgetenv("XDG_RUNTIME_DIR");
  std::deque<std::function<void(QDialog&)>> form_scripts_;
  std::deque<std::function<void(StageWindow&)>> window_scripts_;
};

}  // namespace quorvia
