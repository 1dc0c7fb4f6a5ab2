// Builds the sample lessons from the plans that content/lessons/README.md describes.

#include <QRegularExpression>

#include "catalogue/catalogue_file.h"
#include "catalogue/dispatcher.h"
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

struct Plan {
  QString Source;
  QString Path;
  LessonHeader Lesson;
  QDateTime Changed;  // of the plan, or of the newest plan where the lesson takes items that the others leave out
};

Plan ReadPlan(const QString& source, const ActionCatalogue& catalogue, const QDir& folder) {
  QStringList lines = QString::fromUtf8(ReadFile(source)).split('\n', Qt::SkipEmptyParts);
  Plan plan{.Source = source,
            .Path = folder.filePath(TakeField(lines, "Tên tệp:") + kLessonExtension),
            .Changed = QFileInfo(source).lastModified()};
  plan.Lesson = {.Title = TakeField(lines, "Tên bài học:"),
                 .Description = TakeField(lines, "Mô tả ngắn:"),
                 .CreatedDate = QDate::currentDate()};
  for (const QString& line : lines) plan.Lesson.Items.push_back(ReadItem(line, catalogue));
  return plan;
}

// The samples together open every window that an action of the catalogue opens. A window that no plan names an
// action of is played by the first action of the catalogue that opens it, at the end of the plan of that action's
// grade, so that a new window needs no line of its own here.
void AddUnplayedWindows(std::vector<Plan>& plans, const ActionCatalogue& catalogue) {
  QStringList played;
  QDateTime newest;
  for (const Plan& plan : plans) {
    for (const LessonItem& item : plan.Lesson.Items) played.append(item.ActionCode);
    newest = std::max(newest, plan.Changed);
  }
  QStringList actions;
  for (const CatalogueRecord& record : catalogue) {
    if (record.IsAction()) actions.append(record.ActionID);
  }
  static const QRegularExpression kGradePlan(R"(/grade-(\d)\.txt$)");
  for (const QString& action : ActionsForUnplayedWindows(actions, played)) {
    const QString line = action + " | Học sinh | 3 phút";
    const LessonItem item = ReadItem(line, catalogue);
    const auto grade = std::ranges::find_if(
        plans, [&](const Plan& plan) { return kGradePlan.match(plan.Source).captured(1).toInt() == item.Grade; });
    if (grade == plans.end()) throw ContentError(QString("no plan of grade %1 for %2").arg(item.Grade).arg(action));
    grade->Lesson.Items.push_back(item);
    grade->Changed = newest;
  }
}

// A lesson is written anew when its plan or the catalogue is newer than it. One that is newer than both is kept: a
// teacher may have changed it.
void WriteLesson(const Plan& plan, const QDateTime& catalogue_time) {
  const QFileInfo built(plan.Path);
  if (built.exists() && built.lastModified() >= std::max(plan.Changed, catalogue_time)) return;
  if (const Result<> written = WriteLessonFile(plan.Path, plan.Lesson); !written) {
    throw ContentError(plan.Path + ": " + written.Reason());
  }
}

}  // namespace

void BuildLessons(const QDir& source, const QDir& program) {
  const QString catalogue_path = program.filePath(kCatalogueFile);
  const Result<ActionCatalogue> catalogue = ReadCatalogueFile(catalogue_path);
  if (!catalogue) throw ContentError(catalogue.Reason());
  program.mkpath(kLessonFolder);
  std::vector<Plan> plans;
  for (const QString& name : source.entryList({"*.txt"}, QDir::Files)) {
    plans.push_back(ReadPlan(source.filePath(name), *catalogue, program.filePath(kLessonFolder)));
  }
  AddUnplayedWindows(plans, *catalogue);
  for (const Plan& plan : plans) WriteLesson(plan, QFileInfo(catalogue_path).lastModified());
}

}  // namespace quorvia::content
