/*
 * Writes catalogue files into a temporary folder and reads them back, to pin the layout on disk,
 * the limits of a record and the way errors are reported.
 */
#include "catalogue/catalogue_file.h"

#include <QTemporaryDir>

#include "catalogue/topics.h"
#include "core/files/file_io.h"
#include "support/testing.h"

namespace quorvia {
namespace {

class CatalogueFile : public testing::Test {
 protected:
  QTemporaryDir folder_;
  const QString path_ = folder_.filePath("test.act");
  const CatalogueRecord sum_{"P2101", "Cộng", 2, 3, "P21", 1, "2101", "ab", 4, 5, "c"};
  // Texts carry a two-byte length, low byte first, except the name, padded to 255 bytes, and the
  // parent id, padded to six. The zero before 2101 is written \000 because \0 followed by a 2
  // would be read as one octal escape.
  const QByteArray sum_bytes_ = QByteArrayLiteral("\5\0P2101") + QByteArray("C\xE9ng").leftJustified(255) +
                                QByteArrayLiteral("\2\3P21   \1\4\0002101\2\0ab\4\5\1\0c");
};

TEST_F(CatalogueFile, KeepsItsLayoutByteForByte) {
  // A record takes 274 bytes when its texts are empty (286 for sum_, less its 12 letters), so the
  // zeros are one blank record. The third record lacks its last byte and is dropped on reading.
  const QByteArray bytes = QByteArray(274, '\0') + sum_bytes_;
  ASSERT_TRUE(WriteWholeFile(path_, bytes + sum_bytes_.chopped(1)));

  const Result<ActionCatalogue> catalogue = ReadCatalogueFile(path_);
  ASSERT_EQ(catalogue->size(), 2);
  EXPECT_EQ(catalogue->back(), sum_);

  ASSERT_TRUE(WriteCatalogueFile(path_, *catalogue));
  EXPECT_EQ(*ReadWholeFile(path_), bytes);
}

TEST_F(CatalogueFile, CutsALongParentId) {
  ASSERT_TRUE(WriteCatalogueFile(path_, {{.PrevID = "MO211234"}}));
  EXPECT_EQ(ReadCatalogueFile(path_)->front().PrevID, "MO2112");
}

TEST_F(CatalogueFile, ReportsAMissingOrEmptyFile) {
  EXPECT_TRUE(ReadCatalogueFile(path_).Reason().startsWith("Lỗi đọc tệp ActionList: "));
  ASSERT_TRUE(WriteWholeFile(path_, ""));
  EXPECT_TRUE(ReadCatalogueFile(path_).Reason().startsWith("Lỗi đọc tệp ActionList: "));
}

TEST_F(CatalogueFile, KeepsTheOldFileWhenARecordCannotBeStored) {
  ASSERT_TRUE(WriteCatalogueFile(path_, {sum_}));
  // 256 does not fit in one byte, nor 65536 letters in a two-byte length.
  for (const CatalogueRecord& record : ActionCatalogue{{.Name = "m²"}, {.L = 256}, {.Notes = QString(65536, u'x')}}) {
    EXPECT_TRUE(WriteCatalogueFile(path_, {record}).Reason().startsWith("Lỗi ghi tệp ActionList"));
    EXPECT_EQ(*ReadWholeFile(path_), sum_bytes_);
  }
}

TEST(Topics, NameGroupsOneToTenOnly) {
  EXPECT_EQ(TopicName(7), "Toán có lời văn - TQ");
  for (const int group : {-1, 0, 11}) EXPECT_EQ(TopicName(group), "Không xác định");
}

}  // namespace
}  // namespace quorvia
