#include <set>

#include "app/program.h"
#include "lessons/lesson_file.h"
#include "support/testing.h"

namespace quorvia {
namespace {

TEST(SampleLessons, EveryGradeHasOneThatCanBePlayedThroughout) {
  RunContext context{.AppDir = ProgramDir()};
  const Program program(context, QSize(1024, 768));
  const QDir folder = QDir(ProgramDir()).filePath(kLessonFolder);
  for (int grade = 1; grade <= 5; ++grade) {
    SCOPED_TRACE(grade);
    const Result<LessonHeader> lesson = ReadLessonFile(folder.filePath(QString("Bài mẫu lớp %1.math").arg(grade)));
    ASSERT_TRUE(lesson) << lesson.Reason();
    std::set<QString> ids;
    std::set<int> kinds;
    for (const LessonItem& item : lesson->Items) {
      EXPECT_TRUE(ids.insert(item.ID).second) << item.ID;
      kinds.insert(item.Kind);
      EXPECT_EQ(item.Grade, grade) << item.ID;
      const QStringList windows = WindowsOf(item.ActionCode);
      EXPECT_FALSE(windows.isEmpty()) << item.ActionCode;
      for (const QString& window : windows) EXPECT_TRUE(program.HasWindow(window)) << item.ActionCode << ' ' << window;
    }
    EXPECT_EQ(kinds.size(), 2);
  }
}

}  // namespace
}  // namespace quorvia
