// Builds the sample lessons from the plans that content/lessons/README.md describes.

#include <QRegularExpression>

#include "catalogue/catalogue_file.h"
#include "content/files.h"
#include "content/steps.h"
#include "lessons/lesson_file.h"

namespace quorvia::content {
namespace {

LessonItem ReadItem(const QString& line, const ActionCatalogue& catalogue) {
  static const QRegularExpression kItem(R"(^(\w+) \| (Học sinh|Giáo viên) \| (\d+) phút$)");
  const auto item = kItem.match(line);
  if (!item.hasMatch()) throw ContentError("not an item: " + line);
  const auto entry = std::ranges::find(catalogue, item.captured(1), &CatalogueRecord::ActionID);
  if (entry == catalogue.end()) throw ContentError("not in the catalogue: " + line);
  return {.ID = entry->ID,
          .Name = entry->Name,
          .ActionCode = entry->ActionID,
          .Grade = entry->L,
          .Minutes = item.captured(3).toInt(),
          .Kind = item.captured(2) == "Giáo viên" ? LessonItem::kTeacherLed : LessonItem::kPupilPractice,
          .Description = entry->Notes};
}

QString TakeField(QStringList& lines, const QString& label) {
  if (lines.isEmpty() || !lines.front().startsWith(label)) throw ContentError("a plan lacks its line " + label);
  return lines.takeFirst().mid(label.size()).trimmed();
}

// A lesson is written anew when its plan or the catalogue is newer than it. One that is newer than both is kept: a
// teacher may have changed it.
void BuildLesson(const QString& plan, const ActionCatalogue& catalogue, const QDateTime& catalogue_time,
                 const QDir& folder) {
  QStringList lines = QString::fromUtf8(ReadFile(plan)).split('\n', Qt::SkipEmptyParts);
  const QString path = folder.filePath(TakeField(lines, "Tên tệp:") + kLessonExtension);
  LessonHeader lesson{.Title = TakeField(lines, "Tên bài học:"),
                      .Description = TakeField(lines, "Mô tả ngắn:"),
                      .CreatedDate = QDate::currentDate()};
  for (const QString& line : lines) lesson.Items.push_back(ReadItem(line, catalogue));

  const QFileInfo built(path);
  if (built.exists() && built.lastModified() >= std::max(QFileInfo(plan).lastModified(), catalogue_time)) return;
  if (const Result<> written = WriteLessonFile(path, lesson); !written) {
    throw ContentError(path + ": " + written.Reason());
  }
}

}  // namespace

void BuildLessons(const QDir& source, const QDir& program) {
  const QString catalogue_path = program.filePath(kCatalogueFile);
  const Result<ActionCatalogue> catalogue = ReadCatalogueFile(catalogue_path);
  if (!catalogue) throw ContentError(catalogue.Reason());
  program.mkpath(kLessonFolder);
  for (const QString& name : source.entryList({"*.txt"}, QDir::Files)) {
    BuildLesson(source.filePath(name), *catalogue, QFileInfo(catalogue_path).lastModified(),
                program.filePath(kLessonFolder));
  }
}

}  // namespace quorvia::content
