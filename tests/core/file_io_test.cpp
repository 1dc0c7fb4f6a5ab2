#include "core/files/file_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/testing.h"

namespace quorvia {
namespace {

class FileIo : public testing::Test {
 protected:
  QString Path(const QString& name) const { return folder_.filePath(name); }

  QTemporaryDir folder_;
};

// The teacher reads why a file could not be used in Vietnamese, whatever the system's language.
TEST_F(FileIo, SaysInVietnameseWhyAFileCannotBeUsed) {
  ASSERT_TRUE(WriteWholeFile(Path("bài.math"), "abc"));
  EXPECT_EQ(*ReadWholeFile(Path("bài.math")), "abc");
  ASSERT_TRUE(QFile::link(Path("vòng 1"), Path("vòng 2")) && QFile::link(Path("vòng 2"), Path("vòng 1")));

  const std::pair<QString, const char*> cases[] = {
      {Path("không có/bài.math"), "Không tìm thấy tệp hoặc thư mục."},
      {Path("bài.math/bài.math"), "Một phần của đường dẫn không phải là thư mục."},
      {Path("vòng 1"), "Đường dẫn có các liên kết trỏ vòng quanh nhau."},
      {Path(QString(300, u'a')), "Tên tệp quá dài."},
      {folder_.path(), "Đường dẫn này không phải là một tệp."},
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_EQ(ReadWholeFile(path).Reason(), reason) << path;
    EXPECT_EQ(WriteWholeFile(path, "x").Reason(), reason) << path;
  }
  EXPECT_TRUE(QFileInfo(Path("vòng 1")).isSymLink());
}

// Or a save would replace a pipe or a device with a file, which the reader then refuses to open.
TEST_F(FileIo, RefusesToWriteOverWhatItRefusesToRead) {
  const QString pipe = Path("ống.math");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
  for (const QString& path : {pipe, QString("/dev/null")}) {
    EXPECT_EQ(ReadWholeFile(path).Reason(), "Đường dẫn này không phải là một tệp.") << path;
    EXPECT_EQ(WriteWholeFile(path, "x").Reason(), "Đường dẫn này không phải là một tệp.") << path;
  }
  struct stat status {};
  ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(FileIo, KeepsTheGroupAndPermissionsOfTheFileItReplaces) {
  const QString path = Path("bài.math");
  ASSERT_TRUE(WriteWholeFile(path, "abc"));
  const QByteArray name = QFile::encodeName(path);
  const gid_t other_group = getegid() + 1;
  if (chown(name.constData(), static_cast<uid_t>(-1), other_group) != 0) GTEST_SKIP() << "cannot give away the file";
  ASSERT_EQ(chmod(name.constData(), 0640), 0);

  ASSERT_TRUE(WriteWholeFile(path, "abcd"));
  struct stat status {};
  ASSERT_EQ(stat(name.constData(), &status), 0);
  EXPECT_EQ(status.st_gid, other_group);
  EXPECT_EQ(status.st_mode & 07777, 0640);
  EXPECT_EQ(*ReadWholeFile(path), "abcd");
}

// A save cut short leaves its unfinished file under a hidden name that no save may take; the next save removes it, and
// nothing that a teacher may have named, such as a copy of the lesson or of the settings.
TEST_F(FileIo, ASaveRemovesOnlyWhatASaveCutShortLeftBesideTheFile) {
  const QDateTime long_ago = QDateTime::currentDateTime().addSecs(-3600);
  const std::pair<const char*, bool> cases[] = {
      {".Bài 4.math.qXbTzA.quorvia", true},   {".Bài 4.math.Friday.quorvia", true},  {"Bài 4.math.Friday", false},
      {"Bài 4.math.Backup", false},           {"Bài 4.math.qXbTzA", false},          {".Bài 4.math.qXbTzA", false},
      {".Bài 4.math.qXbTzAb.quorvia", false}, {".Bài 5.math.qXbTzA.quorvia", false}, {"Quorvia.ini.Backup", false},
      {".Quorvia.ini.aBcDeF.quorvia", true},
  };
  for (const auto& [name, removed] : cases) {
    QFile leftover(Path(name));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    ASSERT_TRUE(leftover.write("abc") == 3 && leftover.flush());
    ASSERT_TRUE(leftover.setFileTime(long_ago, QFileDevice::FileModificationTime));
  }
  QFile under_way(Path(".Bài 4.math.aBcDeF.quorvia"));
  ASSERT_TRUE(under_way.open(QIODevice::WriteOnly));  // a save of another copy of the program, just now

  for (const char* saved : {"Bài 4.math", "Quorvia.ini"}) {
    ASSERT_TRUE(WriteWholeFile(Path(saved), "abc"));
    EXPECT_EQ(*ReadWholeFile(Path(saved)), "abc");
  }
  for (const auto& [name, removed] : cases) EXPECT_NE(QFile::exists(Path(name)), removed) << name;
  EXPECT_TRUE(under_way.exists());
  const QStringList left = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(left.filter(".quorvia").size(), 3) << left.join(", ").toStdString();
}

// So the teacher cannot make a file that a save would later remove.
TEST_F(FileIo, NoSaveTakesTheNameOfAnUnfinishedOne) {
  EXPECT_EQ(WriteWholeFile(Path(".Bài 4.math.aBcDeF.quorvia"), "abc").Reason(),
            "Tên tệp này dành cho tệp tạm của chương trình.");
  EXPECT_TRUE(QDir(folder_.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(FileIo, WritesThroughALinkToTheFileItNames) {
  ASSERT_TRUE(WriteWholeFile(Path("bài.math"), "abc"));
  ASSERT_TRUE(QFile::link(Path("bài.math"), Path("lối tắt.math")));
  ASSERT_TRUE(WriteWholeFile(Path("lối tắt.math"), "abcd"));
  EXPECT_TRUE(QFileInfo(Path("lối tắt.math")).isSymLink());
  EXPECT_EQ(*ReadWholeFile(Path("bài.math")), "abcd");
}

}  // namespace
}  // namespace quorvia
