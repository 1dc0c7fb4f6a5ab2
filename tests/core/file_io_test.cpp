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

// Qt names the file that it writes before renaming it with six random letters.
TEST_F(FileIo, ASaveRemovesWhatASaveCutShortLeftBesideTheFile) {
  const QString path = Path("bài.math");
  const QDateTime long_ago = QDateTime::currentDateTime().addSecs(-3600);
  const std::pair<const char*, bool> cases[] = {
      {"bài.math.qXbTzA", true},       {"bài.math.Qwerty", true},
      {"bài.math.backup", false},  // all small letters: the teacher's own copy
      {"bài.math.Bản_cũ", false},      {"bài.math.qXbTzAb", false},
      {"bài khác.math.qXbTzA", false},
  };
  for (const auto& [name, _] : cases) {
    QFile leftover(Path(name));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    ASSERT_TRUE(leftover.write("abc") == 3 && leftover.flush());
    ASSERT_TRUE(leftover.setFileTime(long_ago, QFileDevice::FileModificationTime));
  }
  ASSERT_TRUE(WriteWholeFile(Path("bài.math.aBcDeF"), "a save of another copy of the program, under way"));

  ASSERT_TRUE(WriteWholeFile(path, "abc"));
  for (const auto& [name, removed] : cases) EXPECT_NE(QFile::exists(Path(name)), removed) << name;
  EXPECT_TRUE(QFile::exists(Path("bài.math.aBcDeF")));
  EXPECT_EQ(*ReadWholeFile(path), "abc");
}

}  // namespace
}  // namespace quorvia
