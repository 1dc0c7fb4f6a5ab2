#include "core/files/file_io.h"

#include <QTemporaryDir>

#include "support/testing.h"

namespace quorvia {
namespace {

// The teacher reads why a file could not be used in Vietnamese, whatever the system's language.
TEST(FileIo, SaysInVietnameseWhyAFileCannotBeUsed) {
  QTemporaryDir folder;
  const QString missing = folder.filePath("không có/bài.math");
  EXPECT_EQ(ReadWholeFile(missing).Reason(), "Không tìm thấy tệp hoặc thư mục.");
  EXPECT_EQ(WriteWholeFile(missing, "x").Reason(), "Không tìm thấy tệp hoặc thư mục.");
  EXPECT_EQ(ReadWholeFile(folder.path()).Reason(), "Đường dẫn này không phải là một tệp.");
  EXPECT_EQ(WriteWholeFile(folder.filePath(QString(300, u'a')), "x").Reason(), "Tên tệp quá dài.");

  const QString path = folder.filePath("bài.math");
  ASSERT_TRUE(WriteWholeFile(path, "abc"));
  EXPECT_EQ(*ReadWholeFile(path), "abc");
}

}  // namespace
}  // namespace quorvia
