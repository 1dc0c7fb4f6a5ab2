#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace quorvia {

// One exercise of a lesson, as the teacher picked and named it.
struct LessonItem {
  static constexpr int kPupilPractice = 0;
  static constexpr int kTeacherLed = 1;

  QString ID;  // of its catalogue entry; unique within the lesson
  QString Name;
  QString ActionCode;
  int Grade = 0;
  int Minutes = 0;
  int Kind = kPupilPractice;
  QString Description;

  bool IsTeacherLed() const { return Kind != kPupilPractice; }
  bool operator==(const LessonItem&) const = default;
};

// The program's document.
struct LessonHeader {
  static constexpr int kTextWidth = 255;  // of titles, descriptions and the author's name
  static constexpr int kPasswordWidth = 15;
  static constexpr int kMostItems = 100;
  static constexpr int kPasswordsApply = -1;
  static constexpr char kVersion[] = "1.0";

  QString Title;
  QString Description;
  QString Version = kVersion;
  QDate CreatedDate;
  int PasswordFlag = 0;
  QString ReadPassword;  // needed to open the lesson at all; empty for none
  QString EditPassword;  // needed to change it; empty for none
  QString Author;
  std::vector<LessonItem> Items;  // the real items: the unused slot after them exists only in the file

  bool PasswordsApply() const { return PasswordFlag == kPasswordsApply; }
  bool operator==(const LessonHeader&) const = default;
};

}  // namespace quorvia
