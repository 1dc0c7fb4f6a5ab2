/*
 * Reads the sample lessons from the program's folder and checks their items against the windows
 * that can be opened. Both tests turn action codes into windows with WindowsOf: the first looks
 * each window up in a Program, the second gathers them in sets and compares these with the
 * catalogue's.
 */
#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "app/program.h"
#include "catalogue/catalogue_file.h"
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
      // The second member is false for an ID already in the set, so an ID repeated within one
      // lesson fails.
      EXPECT_TRUE(ids.insert(item.ID).second) << item.ID;
      kinds.insert(item.Kind);
      EXPECT_EQ(item.Grade, grade) << item.ID;
      const QStringList windows = WindowsOf(item.ActionCode);
      // Without this check an action with no windows would pass, since the loop below would have
      // nothing to test.
      EXPECT_FALSE(windows.isEmpty()) << item.ActionCode;
      for (const QString& window : windows) EXPECT_TRUE(program.HasWindow(window)) << item.ActionCode << ' ' << window;
    }
    // A lesson with one kind fails, and so does one with three.
    EXPECT_EQ(kinds.size(), 2);
  }
}

// Each topic has a sample lesson of its own, and together the samples open every window that an action of the
// catalogue can open, so that a teacher who plays them all has seen the whole program.
TEST(SampleLessons, TogetherHoldEveryWindowOfTheCatalogue) {
  const QDir program(ProgramDir());
  const Result<ActionCatalogue> catalogue = ReadCatalogueFile(program.filePath(kCatalogueFile));
  ASSERT_TRUE(catalogue) << catalogue.Reason();
  std::set<QString> wanted;
  for (const CatalogueRecord& record : *catalogue) {
    for (const QString& window : WindowsOf(record.ActionID)) wanted.insert(window);
  }

  const QDir folder = program.filePath(kLessonFolder);
  const QStringList topics = folder.entryList({"Bài mẫu chủ đề *.math"}, QDir::Files);
  EXPECT_EQ(topics.size(), 11);
  std::set<QString> played;
  // This wider pattern takes in the grade lessons as well as the topic ones.
  for (const QString& name : folder.entryList({"Bài mẫu *.math"}, QDir::Files)) {
    const Result<LessonHeader> lesson = ReadLessonFile(folder.filePath(name));
    ASSERT_TRUE(lesson) << name << ": " << lesson.Reason();
    for (const LessonItem& item : lesson->Items) {
      for (const QString& window : WindowsOf(item.ActionCode)) played.insert(window);
    }
  }
  std::vector<QString> missing;
  // Both ranges must be sorted, as std::set keeps them. Wanted {a, b} and played {b, c} leave a;
  // the extra c is no failure.
  std::ranges::set_difference(wanted, played, std::back_inserter(missing));
  EXPECT_TRUE(missing.empty()) << QStringList(missing.begin(), missing.end()).join(' ');
}

}  // namespace
}  // namespace quorvia
