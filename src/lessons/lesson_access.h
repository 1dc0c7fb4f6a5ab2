#pragma once

#include <functional>

#include "core/result.h"
#include "lessons/lesson.h"

// Opening a lesson, and what its passwords allow.
namespace quorvia {

enum class Access { None = 0, Full = 1, ReadOnly = 2 };

// The lesson that the program has open.
struct OpenLesson {
  LessonHeader CurrentLesson;
  QString LessonPath;
  Access LessonAccess = Access::None;
  bool HasUnwrittenChanges = false;  // the lesson in memory is ahead of its file
  QByteArray FileFingerprint;        // of its file as last read or written here; see FingerprintOf
};

// Whether something else, such as a copy of the program in another folder, has written the lesson's file since it was
// read or written here, or has removed it.
bool ChangedElsewhere(const OpenLesson& open);

// The tries at one password.
class PasswordCheck {
 public:
  explicit PasswordCheck(QString password) : password_(std::move(password)) {}

  // Letter case and outer blanks do not count.
  bool Try(const QString& typed);
  bool Passed() const { return passed_; }
  bool OutOfTries() const { return wrong_tries_ >= kMostTries; }

 private:
  static constexpr int kMostTries = 5;

  QString password_;
  int wrong_tries_ = 0;
  bool passed_ = false;
};

// The two password windows. Each hands what is typed to the check, and closes once that is passed or out of tries, or
// when the user gives up.
struct PasswordPrompts {
  std::function<void(PasswordCheck&)> AskReadPassword;
  // True when the user chose to open the lesson read-only.
  std::function<bool(PasswordCheck&)> AskEditPassword;
};

// Shows the prompts that the lesson calls for.
Access AskForAccess(const LessonHeader& lesson, const PasswordPrompts& prompts);

// Holds true when the file is now the open lesson, path and access included, and false when a prompt refused it.
// After a refusal or a failure `open` is as it was.
Result<bool> OpenLessonFile(const QString& path, const PasswordPrompts& prompts, OpenLesson& open);

}  // namespace quorvia
