/*
 * Reads a lesson file, prints it as one JSON object and, given a second path, writes the same
 * lesson there. Printing comes before writing, so the JSON appears even when the copy fails; a
 * failed read ends the call before either.
 */
#include <QJsonArray>

#include <cstdio>

#include "dev/calls.h"
#include "lessons/lesson_file.h"

namespace quorvia::dev {
namespace {

QJsonObject ToJson(const LessonItem& item) {
  return {
      {"ID", item.ID},           {"Name", item.Name}, {"ActionCode", item.ActionCode},   {"Grade", item.Grade},
      {"Minutes", item.Minutes}, {"Kind", item.Kind}, {"Description", item.Description},
  };
}

QJsonObject ToJson(const LessonHeader& lesson) {
  QJsonArray items;
  for (const LessonItem& item : lesson.Items) items.append(ToJson(item));
  return {
      {"Title", lesson.Title},
      {"Description", lesson.Description},
      {"Version", lesson.Version},
      {"CreatedDate", lesson.CreatedDate.toString(Qt::ISODate)},
      {"PasswordFlag", lesson.PasswordFlag},
      {"ReadPassword", lesson.ReadPassword},
      {"EditPassword", lesson.EditPassword},
      {"Author", lesson.Author},
      {"Items", items},
  };
}

// Returns 1 so that the call can end with it, apart from the 2 that main.cpp gives for wrong
// usage.
int Fail(const QString& path, const QString& reason) {
  std::fprintf(stderr, "quorvia-dev: %s: %s\n", qUtf8Printable(path), qUtf8Printable(reason));
  return 1;
}

}  // namespace

int LessonCall(Arguments& arguments) {
  const QStringList paths = arguments.Rest(1, 2);
  const Result<LessonHeader> lesson = ReadLessonFile(paths[0]);
  if (!lesson) return Fail(paths[0], lesson.Reason());
  PrintLine(ToJson(*lesson));
  if (paths.size() == 1) return 0;
  // paths[1] exists only past the return above.
  const Result<> written = WriteLessonFile(paths[1], *lesson);
  return written ? 0 : Fail(paths[1], written.Reason());
}

}  // namespace quorvia::dev
