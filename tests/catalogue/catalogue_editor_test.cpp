/*
 * Works the catalogue editor through its widgets, found by object name, and judges it by the file
 * on disk and the messages it showed. Each test starts with a small catalogue in a temporary
 * folder. A timer answers message boxes while the test is still inside the click that opened them,
 * and notes their text in messages_.
 */
#include "catalogue/windows/catalogue_editor.h"

#include <QtWidgets>

#include "catalogue/topics.h"
#include "core/files/file_io.h"
#include "support/testing.h"

namespace quorvia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

CatalogueRecord Entry(const QString& id, int level, const QString& parent = {}) {
  return {.ID = id, .Name = "Tên " + id, .Group = 5, .Level = level, .PrevID = parent, .Path = "\\", .L = 3, .K = 2};
}

// The editor on a small catalogue, with someone who reads every message and says yes to it.
class CatalogueEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    // Runs whenever events are handled, also while a message box waits for its answer. Without it,
    // a click that opens a box would not come back. The text is taken before the click that closes
    // the box.
    QObject::connect(&reader_, &QTimer::timeout, [this] {
      auto* box = editor_.findChild<QMessageBox*>();
      if (!box || !box->isVisible()) return;
      messages_ << box->text();
      (box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok))->click();
    });
    reader_.start(0);
    // The empty record in front is the leading one. MO329 stands before MO324 on purpose in the
    // order of the file, so the last ID is not the highest.
    ASSERT_TRUE(
        WriteCatalogueFile(path_, {{}, Entry("MO321", 1), Entry("MO329", 2, "MO321"), Entry("MO324", 2, "MO321")}));
    editor_.OpenFile(path_);
  }

  // The name must exist and Control must fit the widget, as the pointer is used unchecked.
  template <typename Control>
  Control& The(const QString& name) {
    return *editor_.findChild<Control*>(name);
  }
  void Press(const QString& name) { The<QAbstractButton>(name).click(); }
  // Index counts records with the leading one as 0, which the grid does not show: index 2 is row
  // 1, MO329.
  void SelectEntry(int index) { The<QTableWidget>("GridActionList").cellClicked(index - 1, 0); }
  void Store(const QString& id, const QString& name = "Mới") {
    The<QLineEdit>("txtID").setText(id);
    The<QPlainTextEdit>("tbName").setPlainText(name);
    Press("cmdUpdate");
  }

  // Reads the file and not the editor, so a change that was never saved does not count.
  static QStringList Ids(const QString& path) {
    const ActionCatalogue catalogue = *ReadCatalogueFile(path);
    QStringList ids;
    for (const CatalogueRecord& entry : catalogue) ids << entry.ID;
    return ids;
  }

  // folder_ comes first because path_ and editor_ are made from it.
  QTemporaryDir folder_;
  QString path_ = folder_.filePath("money.act");
  QString played_;
  CatalogueEditor editor_{nullptr, folder_.path(), [this](const QString& action, int grade) {
                            played_ = action + " " + QString::number(grade);
                          }};
  QTimer reader_;
  QStringList messages_;
};

TEST_F(CatalogueEditorTest, EveryChangeIsWrittenAtOnce) {
  Press("cmdNew");
  The<QComboBox>("cbLevel").setCurrentText("2");
  Press("cmdAuto");
  // The proposal follows the last entry, MO324, and not the highest number, MO329.
  EXPECT_EQ(The<QLineEdit>("txtID").text(), "MO325");
  EXPECT_EQ(The<QLineEdit>("tbPrevID").text(), "MO321");
  Store("MO325");
  Press("cmdUp");
  EXPECT_THAT(Ids(path_), ElementsAre("", "MO321", "MO329", "MO325", "MO324"));

  // MO329 is the first entry under MO321, so moving it up is refused. It is then deleted, and X
  // goes into the place it left.
  SelectEntry(2);
  Press("cmdUp");
  Press("cmdDelete");
  EXPECT_FALSE(The<QPushButton>("cmdUpdate").isEnabled());
  Press("cmdInsert");
  Store("X");
  Press("cmdTestLogic");
  EXPECT_THAT(Ids(path_), ElementsAre("", "MO321", "X", "MO325", "MO324"));
  EXPECT_THAT(messages_, ElementsAre("Không thể dịch chuyển lên level trên!", "Chắc chắn bạn muốn xoá phần tử thứ 2?",
                                     "File OK!"));
}

TEST_F(CatalogueEditorTest, AnEntryKeepsItsOwnIdButTakesNoOtherAndNoForeignCharacter) {
  SelectEntry(2);
  // Of the four tries only the last is stored: the first is another entry's ID in other case, the
  // second has a character outside TCVN3, and the third has no name. "mo329" passes because it
  // differs from the entry's own ID only in case.
  Store("mo324");
  Store("m²329");
  Store("mo329", "");
  Store("mo329");
  EXPECT_THAT(messages_, ElementsAre("ID này đã tồn tại trong danh sách, bạn hãy nhập ID khác!",
                                     "Có kí tự không lưu được bằng bảng mã TCVN3", "Bạn chưa nhập Name"));
  EXPECT_THAT(Ids(path_), ElementsAre("", "MO321", "mo329", "MO324"));
}

TEST_F(CatalogueEditorTest, RunPlaysTheTypedCodeInTheEntrysGrade) {
  SelectEntry(1);
  // The code is run as typed, without being stored first, and loses its outer spaces. The 3 is the
  // entry's L.
  The<QLineEdit>("tbActionID").setText(" 3103a ");
  Press("cmdRun");
  EXPECT_EQ(played_, "3103a 3");
}

TEST_F(CatalogueEditorTest, ACancelledOrFailedOpenLeavesTheFileThatWasOpen) {
  // An empty path is what a cancelled choice of file gives, and it passes without a message.
  editor_.OpenFile("");
  EXPECT_THAT(messages_, IsEmpty());

  const QString other = folder_.filePath("other.act");
  ASSERT_TRUE(WriteWholeFile(other, "not a catalogue"));
  editor_.OpenFile(other);
  Press("Command2");  // there are no topic files to join
  EXPECT_EQ(messages_.size(), 2);

  Press("cmdNew");
  Store("X");
  // The new entry goes to the catalogue opened first, and the file that could not be read keeps
  // its content.
  EXPECT_EQ(*ReadWholeFile(other), "not a catalogue");
  EXPECT_THAT(Ids(path_), ElementsAre("", "MO321", "MO329", "MO324", "X"));
}

TEST_F(CatalogueEditorTest, AnEmptyFileGetsALeadingRecordWithItsFirstEntry) {
  ASSERT_TRUE(WriteWholeFile(path_, ""));
  editor_.OpenFile(path_);
  Press("cmdInsert");
  Store("N111");
  EXPECT_THAT(Ids(path_), ElementsAre("", "N111"));
}

TEST_F(CatalogueEditorTest, TheBuiltTopicFilesJoinIntoASoundCatalogueThatLaterSavesGoTo) {
  const QDir topics(folder_.filePath("data/OK"));
  topics.mkpath(".");
  for (const Topic& topic : kTopics) {
    QFile::copy(ProgramDir() + "/" + kTopicFolder + "/" + topic.FileName, topics.filePath(topic.FileName));
  }
  Press("Command2");
  Press("cmdTestLogic");
  Press("cmdNew");
  Store("X");

  // Joining shows no message itself; this one comes from the logic test.
  EXPECT_THAT(messages_, ElementsAre("File OK!"));
  EXPECT_THAT(Ids(path_), ElementsAre("", "MO321", "MO329", "MO324"));
  // Nine more leading records, and the new entry.
  EXPECT_EQ(Ids(topics.filePath("FullAction.act")).size(), Ids(ProgramDir() + "/" + kCatalogueFile).size() + 10);
}

}  // namespace
}  // namespace quorvia
