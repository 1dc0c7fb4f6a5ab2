/*
 * Decides how far a lesson may be opened: its file is read first, the passwords it calls for are
 * then asked through the caller's prompts, and the caller's open lesson is replaced only once
 * access is granted.
 */
#include "lessons/lesson_access.h"

#include <QFileInfo>

#include "core/files/file_io.h"
#include "core/text.h"
#include "lessons/lesson_file.h"

namespace quorvia {

bool PasswordCheck::Try(const QString& typed) {
  // Tries are checked before the text is compared, so after five wrong ones even the right
  // password fails.
  passed_ = !OutOfTries() && FoldCase(typed.trimmed()) == FoldCase(password_.trimmed());
  if (!passed_) ++wrong_tries_;
  return passed_;
}

Access AskForAccess(const LessonHeader& lesson, const PasswordPrompts& prompts) {
  if (!lesson.PasswordsApply()) return Access::Full;
  if (!lesson.ReadPassword.isEmpty()) {
    PasswordCheck reading(lesson.ReadPassword);
    prompts.AskReadPassword(reading);
    if (!reading.Passed()) return Access::None;
  }
  if (lesson.EditPassword.isEmpty()) return Access::Full;

  PasswordCheck editing(lesson.EditPassword);
  const bool chose_read_only = prompts.AskEditPassword(editing);
  if (editing.Passed()) return Access::Full;
  // Running out of tries still leaves the lesson readable; giving up earlier without choosing
  // read-only refuses it.
  return chose_read_only || editing.OutOfTries() ? Access::ReadOnly : Access::None;
}

Result<bool> OpenLessonFile(const QString& path, const PasswordPrompts& prompts, OpenLesson& open) {
  QByteArray fingerprint;
  Result<LessonHeader> lesson = ReadLessonFile(path, &fingerprint);
  if (!lesson) return Failure{lesson.Reason()};
  const Access access = AskForAccess(*lesson, prompts);
  if (access == Access::None) return false;
  open = {std::move(*lesson), QFileInfo(path).absoluteFilePath(), access, false, fingerprint};
  return true;
}

bool ChangedElsewhere(const OpenLesson& open) {
  return !open.FileFingerprint.isEmpty() && FingerprintOfFile(open.LessonPath) != open.FileFingerprint;
}

}  // namespace quorvia
