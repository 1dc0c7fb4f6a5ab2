/*
 * Works the lesson editor, its item picker, the information window and the new-lesson window by
 * clicks and keys, and compares the lesson file on disk with the lesson in memory. A test queues
 * scripts with InNextForm or InNextWindow before the click or call that opens the window, and the
 * scripts meet the windows in the order of queuing. The editor works on the fixture's own open_
 * and catalogue_, so a script can read or alter them while it runs. What the program reports
 * gathers in messages_, and what it starts in played_.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTreeWidget>

#include "core/files/file_io.h"
#include "core/files/tcvn3.h"
#include "core/number_text.h"
#include "lessons/lesson_file.h"
#include "platform/form_controls.h"
#include "platform/stage/label.h"
#include "shell/editing/lesson_editor.h"
#include "shell/editing/new_lesson_window.h"
#include "shell/home_window.h"
#include "shell/shell_fixture.h"

namespace quorvia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Click finds the editor's buttons by these names. kPreview starts the marked item and leaves the
// list as it is; the others can change the items.
constexpr auto kAdd = "ImgNut(0)";
constexpr auto kDelete = "ImgNut(1)";
constexpr auto kChange = "ImgNut(2)";
constexpr auto kUp = "ImgNut(3)";
constexpr auto kDown = "ImgNut(4)";
constexpr auto kPreview = "ImgNut(5)";

class LessonEditing : public ShellFixture {
 protected:
  LessonEditing() {
    // An empty entry comes first and the heading second, so the entries ID1 to ID4 stand at the
    // indexes 2 to 5: catalogue_[5] is ID4, and pop_back() takes ID4 away.
    catalogue_ = {{}, {.ID = "H", .Name = "Heading", .Group = 1, .Level = 1, .L = 3, .K = 1}};
    for (const QString number : {"1", "2", "3", "4"}) {
      catalogue_.push_back({"ID" + number, "Dạng " + number, 1, 2, "H", 1, "B" + number, "", 3, 1, "Ghi chú"});
    }
  }

  // Stores the lesson as a file and opens the editor on it with full access. The script is queued
  // first, since ShowLessonEditor returns only after the editor has closed; checks placed after
  // Edit therefore also see what closing wrote.
  void Edit(const LessonHeader& lesson, std::function<void(StageWindow&)> script) {
    open_ = {lesson, Store("bai.math", lesson), Access::Full};
    InNextWindow(std::move(script));
    ShowLessonEditor(classroom_, catalogue_, open_);
  }

  static void ClickEntry(QDialog& picker, const QString& id) {
    auto* tree = picker.findChild<QTreeWidget*>();
    // The " - " after the id keeps "ID1" from also finding an entry such as "ID10". A failed
    // ASSERT leaves only this helper, and the calling script goes on.
    const auto found = tree->findItems(id + " - ", Qt::MatchStartsWith | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << id;
    // The click goes to a place in the viewport, so the entry must be scrolled into view before
    // its rectangle is taken.
    tree->scrollToItem(found.front());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
  }

  // Presses the choose button, and gives the fault that is then shown.
  static QString Pick(QDialog& picker) {
    Click(picker, "cmdChon");
    const auto* fault = picker.findChild<QLabel*>("lblLoi");
    // A label that is not on the screen counts as no fault, whatever text it still holds.
    return fault->isVisible() ? fault->text() : "";
  }

  // Presses a button, and gives the message that it brings.
  // Puts a text in as pasted.
  static void Paste(QDialog& form, const QString& box_name, const QString& text) {
    auto* box = form.findChild<QLineEdit*>(box_name);
    ASSERT_TRUE(box) << box_name;
    // insert() puts the whole text in at once without key events, so the Telex spelling of typed
    // keys plays no part, while the box can still filter what it is given.
    box->clear();
    box->insert(text);
  }

  QString MessageOf(QDialog& form, const QString& button) {
    // Emptied first, so that a message of an earlier step is not taken for this one's. A later
    // check of messages_ sees only what came after the last call.
    messages_.clear();
    Click(form, button);
    return messages_.isEmpty() ? "" : messages_.back();
  }

  static QString IdsIn(const QString& path) {
    // The file must hold a readable lesson, as the result is used without a check. A lesson
    // without items gives an empty text.
    const LessonHeader lesson = *ReadLessonFile(path);
    QStringList ids;
    for (const LessonItem& item : lesson.Items) ids << item.ID;
    return ids.join(' ');
  }

  ActionCatalogue catalogue_;
  OpenLesson open_;
};

TEST_F(LessonEditing, PickerRefusesUnsoundPicksAndSavesWhenClosedByItsFrame) {
  InNextForm([](QDialog& picker) {
    // The sample lesson already holds ID1 and ID2, so ID2 is refused as a duplicate and ID3 is
    // free.
    ClickEntry(picker, "ID2");
    EXPECT_EQ(Pick(picker), "Nội dung này đã tồn tại, bạn hãy chọn nội dung khác!");
    ClickEntry(picker, "ID3");
    // Refused are a leading zero, a fraction, the number just above the greatest accepted one,
    // 32767, and twenty digits, which are too many even for 64 bits.
    for (const QString minutes : {"07", "1.5", "32768", "99999999999999999999"}) {
      Type(picker, "txtThoiGian", minutes);
      EXPECT_EQ(Pick(picker), "Thời gian không phải là một số tự nhiên") << minutes;
    }
    Type(picker, "txtThoiGian", " ");
    EXPECT_EQ(Pick(picker), "Chưa nhập thời gian!");
    Type(picker, "txtThoiGian", "32767");
    auto* title = picker.findChild<QPlainTextEdit*>("txtTenBaiHoc");
    // A title of blanks alone counts as no title.
    title->setPlainText(" ");
    EXPECT_EQ(Pick(picker), "Chưa chọn tên hành động!");
    // The letter o and its two loose marks become one letter and the tick is dropped, which leaves
    // "Cộng " with 5 characters. The title is cut at 255, so 250 of the 300 x remain.
    title->setPlainText("Co\u0323\u0302ng ✓" + QString(300, u'x'));
    Click(picker, "optKieu(0)");
    EXPECT_EQ(Pick(picker), "");
    // No other button is pressed after the accepted pick: closing the picker must be enough to
    // bring the item into the lesson.
    picker.close();
  });
  Edit(SampleLesson(), [this](StageWindow& editor) {
    Click(editor, kAdd);
    // Checked while the editor is still open, since the file must follow the lesson in memory at
    // once and not only on closing.
    EXPECT_EQ(*ReadLessonFile(open_.LessonPath), open_.CurrentLesson);
  });
  EXPECT_EQ(open_.CurrentLesson.Items.back(),
            (LessonItem{"ID3", "Cộng " + QString(250, u'x'), "B3", 3, 32767, LessonItem::kPupilPractice, "Ghi chú"}));
}

TEST_F(LessonEditing, PickerAddsNothingToAFullLesson) {
  LessonHeader full = SampleLesson(100);
  // Frees the id ID1, so that the pick is stopped by the limit of 100 items and not as a
  // duplicate.
  full.Items.front().ID = "other";
  InNextForm([](QDialog& picker) {
    ClickEntry(picker, "ID1");
    Pick(picker);
  });
  Edit(full, [](StageWindow& editor) { Click(editor, kAdd); });
  EXPECT_THAT(messages_, ElementsAre("Bạn chỉ được chọn không quá 100 nội dung bài học."));
  EXPECT_EQ(open_.CurrentLesson, full);
}

TEST_F(LessonEditing, ChangingAnItemKeepsItsActionUnlessAnotherEntryIsPicked) {
  // The two scripts serve the first two presses of kChange below. This one touches only the
  // minutes, the next one picks another entry.
  InNextForm([](QDialog& picker) {
    Type(picker, "txtThoiGian", "0");
    Pick(picker);
  });
  InNextForm([](QDialog& picker) {
    ClickEntry(picker, "ID4");
    Pick(picker);
  });
  Edit(SampleLesson(), [this](StageWindow& editor) {
    Click(editor, kChange);
    // Only the minutes have become 0; title, description and action are still the lesson's own and
    // not those of the catalogue's ID1.
    EXPECT_EQ(ReadLessonFile(open_.LessonPath)->Items[0], (LessonItem{"ID1", "Bài 1", "A1", 2, 0, 0, "Mô tả 1"}));
    Click(editor, kChange);
    // Another entry brings its own title, action and notes, but the 0 minutes set before stay.
    EXPECT_EQ(ReadLessonFile(open_.LessonPath)->Items[0], (LessonItem{"ID4", "Dạng 4", "B4", 3, 0, 0, "Ghi chú"}));
    // The item is now ID4, whose entry goes away while the editor is open. The third press must
    // bring a message; no picker script is queued for it.
    catalogue_.pop_back();
    Click(editor, kChange);
  });
  EXPECT_THAT(messages_.join('|').toStdString(), StartsWith("Nội dung này chưa tồn tại"));
}

// The catalogue file keeps "100 000" with a no-break space, which the lesson file holds too; the tree and the list
// show it with the boards' thin blank. A lesson saved before, its title "100000", still opens its entry to be changed.
TEST_F(LessonEditing, LongNumbersOfTheCatalogueAreGroupedAndOldTitlesStillFindTheirEntry) {
  // Two separators are in play: the stored one belongs in the catalogue and the lesson file, the
  // thin one only on the screen. Mixing them up would make the comparisons below fail though the
  // texts look alike.
  const QString stored(kStoredGroupSeparator);
  const QString thin(kGroupSeparator);
  catalogue_[5].Name = "Tiền đến 100" + stored + "000 đồng";
  catalogue_[5].Notes = "Đổi 86500 đồng.";  // as an edited catalogue may write it
  catalogue_[5].Path = "Tiền > Tiền đến 100" + stored + "000 đồng";
  LessonHeader old = SampleLesson(1);
  // The title has no separator at all, unlike the catalogue's name for ID4, and must still be
  // taken as the same entry.
  old.Items[0] = {"ID4", "Tiền đến 100000 đồng", "B4", 3, 5, LessonItem::kPupilPractice, "Đổi 86500 đồng."};

  InNextForm([&](QDialog& picker) {
    auto* tree = picker.findChild<QTreeWidget*>();
    EXPECT_EQ(tree->findItems("ID4 - Tiền đến 100" + thin + "000 đồng", Qt::MatchExactly | Qt::MatchRecursive).size(),
              1);
    EXPECT_EQ(picker.findChild<QLabel*>("lblMota")->text(), "Tiền > Tiền đến 100" + thin + "000 đồng");
    // The box offers the lesson's old title and not the entry's newer spelling, so that a change
    // of something else does not rewrite it.
    EXPECT_EQ(StoredText(*picker.findChild<QPlainTextEdit*>("txtTenBaiHoc")), "Tiền đến 100000 đồng");
    Pick(picker);
  });
  InNextForm([&](QDialog& picker) {
    // ID4 is already the item's entry. Going to ID3 and back makes it a fresh pick, which fills
    // the boxes from the catalogue.
    ClickEntry(picker, "ID3");
    ClickEntry(picker, "ID4");
    // The catalogue's notes say 86500 without a separator; the pick groups the digits, as 86 and
    // 500.
    EXPECT_EQ(StoredText(*picker.findChild<QPlainTextEdit*>("txtMoTaNgan")), "Đổi 86" + stored + "500 đồng.");
    Pick(picker);
  });
  Edit(old, [&](StageWindow& editor) {
    Click(editor, kChange);
    // The first picker was accepted with nothing altered, so the item must come back exactly as it
    // was, ungrouped numbers included.
    EXPECT_EQ(ReadLessonFile(open_.LessonPath)->Items[0], old.Items[0]);
    Click(editor, kChange);
    const LessonItem picked = ReadLessonFile(open_.LessonPath)->Items[0];
    EXPECT_EQ(picked.Name, "Tiền đến 100" + stored + "000 đồng");
    EXPECT_EQ(picked.Description, "Đổi 86" + stored + "500 đồng.");
    QStringList shown;
    // The list's rows are drawn by child items of several kinds; the cast keeps the labels and
    // passes over the rest.
    for (const QGraphicsItem* cell : editor.Find("lsvActivity")->childItems()) {
      if (const auto* label = dynamic_cast<const Label*>(cell)) shown << label->Shown();
    }
    EXPECT_TRUE(shown.join('|').contains("ID4 - Tiền đến 100" + thin + "000")) << shown.join('|');
  });
}

TEST_F(LessonEditing, CommandsFollowTheMarkAndWriteAtOnce) {
  Edit(SampleLesson(3), [this](StageWindow& editor) {
    // Each row is a command and the ids in the file after it. The mark starts on ID1 and travels
    // with it, so the first kUp and the third kDown find it at an end and change nothing. Deleting
    // ID1 from the second place leaves the mark on ID2 in the first, which the next kPreview plays
    // and the next kDelete removes. On the empty list both commands do nothing.
    const std::pair<const char*, const char*> steps[] = {
        {kUp, "ID1 ID2 ID3"},      {kDown, "ID2 ID1 ID3"}, {kDown, "ID2 ID3 ID1"}, {kDown, "ID2 ID3 ID1"},
        {kPreview, "ID2 ID3 ID1"}, {kUp, "ID2 ID1 ID3"},   {kDelete, "ID2 ID3"},   {kPreview, "ID2 ID3"},
        {kDelete, "ID3"},          {kDelete, ""},          {kDelete, ""},          {kPreview, ""},
    };
    for (const auto& [command, ids] : steps) {
      Click(editor, command);
      EXPECT_EQ(IdsIn(open_.LessonPath), ids) << command;
    }
  });
  // Four presses of kPreview or fewer could pass unseen in the file, so the starts are counted
  // here: ID1 while it stood last, then ID2, and nothing for the empty list.
  EXPECT_THAT(played_, ElementsAre("A1 2 pupil", "A2 4 teacher"));
  EXPECT_THAT(screen_.Media().TakeMissing(), IsEmpty());
}

TEST_F(LessonEditing, AReadOnlyFileStopsEveryChange) {
  InNextForm([](QDialog& picker) {
    ClickEntry(picker, "ID3");
    Pick(picker);
  });
  InNextForm([](QDialog& information) {
    Type(information, "txtTenBH", "Khác");
    Click(information, "Command1");
    EXPECT_TRUE(information.isVisible());
  });
  Edit(SampleLesson(), [this](StageWindow& editor) {
    // The file is locked only after the editor has opened it, so the refusal must come from the
    // attempt to write.
    QFile::setPermissions(open_.LessonPath, QFile::ReadOwner);
    // kAdd comes before ImgEditInfor because the picker's script was queued before that of the
    // information window.
    for (const char* command : {kDelete, kDown, kAdd, "ImgEditInfor"}) Click(editor, command);
  });
  // One message for each of the four commands, and none more when the editor closes.
  EXPECT_EQ(messages_, QStringList(4, kReadOnlyFileMessage));
  // A refused change is also taken back in memory; otherwise the editor would show a lesson that
  // the file does not hold.
  EXPECT_EQ(open_.CurrentLesson, SampleLesson());
}

TEST_F(LessonEditing, AFailedWriteIsReportedAndTriedAgainOnClosing) {
  Edit(SampleLesson(), [this](StageWindow& editor) {
    const QString away = folder_.path() + "-away";
    // With its folder renamed the file's path leads nowhere, so the write fails. The folder must
    // be back before the editor closes, because the second attempt happens then.
    ASSERT_TRUE(QDir().rename(folder_.path(), away));
    Click(editor, kDown);
    ASSERT_TRUE(QDir().rename(away, folder_.path()));
    EXPECT_EQ(IdsIn(open_.LessonPath), "ID1 ID2");
  });
  EXPECT_EQ(messages_.size(), 1);
  // Unlike a change refused by a read-only file, this one is kept in memory: the file still had
  // "ID1 ID2" in the script and gets the moved order on closing, without a second message.
  EXPECT_EQ(IdsIn(open_.LessonPath), "ID2 ID1");
}

// Two copies of the program, from two program folders, with the same lesson open: one saves, then the other.
TEST_F(LessonEditing, AsksBeforeWritingOverWhatWasSavedElsewhere) {
  const QString path = Store("bai.math", SampleLesson(3));
  ASSERT_TRUE(*OpenLessonFile(path, {}, open_));
  InNextWindow([&](StageWindow& editor) {
    // Plays the other copy of the program: the file changes behind the open editor, which still
    // holds three items.
    ASSERT_TRUE(WriteLessonFile(path, SampleLesson(1)));
    answer_yes_ = false;
    Click(editor, kDown);
    // After a no the file keeps what the other copy wrote, but the move stays in the editor's
    // memory as "ID2 ID1 ID3".
    EXPECT_EQ(IdsIn(path), "ID1");
    EXPECT_EQ(messages_.size(), 1);
    answer_yes_ = true;
    Click(editor, kDown);
    // The second move builds on the refused one, so ID1 is now last.
    EXPECT_EQ(IdsIn(path), "ID2 ID3 ID1");
    // Having written the file itself, the editor has no reason to ask again. Two equal questions
    // in all are expected at the end, so closing must not ask either.
    Click(editor, kUp);
    EXPECT_EQ(IdsIn(path), "ID2 ID1 ID3");
  });
  ShowLessonEditor(classroom_, catalogue_, open_);
  EXPECT_THAT(messages_, ElementsAre("Tệp bài giảng này đã được thay đổi ở nơi khác sau khi bạn mở nó.\nNếu ghi đè, "
                                     "những thay đổi đó sẽ bị mất. Bạn có muốn ghi đè lên không?",
                                     messages_.front()));
}

TEST_F(LessonEditing, AnEmptiedTitleBoxDoesNotEraseTheTitle) {
  InNextForm([](QDialog& information) { Click(information, "cmdDongY"); });
  Edit(SampleLesson(), [](StageWindow& editor) {
    // Emptied only in the editor's box; the information window is then opened and left without
    // typing, and neither step may carry the empty title into the file.
    editor.findChild<QLineEdit*>("txtMota(0)")->clear();
    Click(editor, "ImgEditInfor");
  });
  EXPECT_EQ(*ReadLessonFile(open_.LessonPath), SampleLesson());
}

// What is typed into the editor's boxes goes into the file with the next change of the items, or when the editor
// closes, as the boxes show it: the file holds 255 codes, and a few letters take two.
TEST_F(LessonEditing, TheEditorsBoxesAreWrittenWithTheLessonAsTheyShowThem) {
  // This letter takes two codes in the file: 127 of them make 254, and one more would make 256,
  // above the 255 that fit.
  const QString spelt_with_two = QString(127, u'ǹ');
  Edit(SampleLesson(), [&](StageWindow& editor) {
    auto* title = editor.findChild<QLineEdit*>("txtMota(0)");
    title->selectAll();
    // The title is typed in Telex and left in the box; the move of an item is what writes it.
    QTest::keyClicks(title, "Baif 5. Nhaan");
    Click(editor, kDown);
    EXPECT_EQ(ReadLessonFile(open_.LessonPath)->Title, "Bài 5. Nhân");

    title->selectAll();
    // No command follows these two insertions, so only closing the editor can bring them into the
    // file.
    title->insert(QString(200, u'ǹ'));
    EXPECT_EQ(title->text(), spelt_with_two);
    auto* description = editor.findChild<QPlainTextEdit*>("txtMota(1)");
    description->selectAll();
    // The b at the end shows which side is cut: the first 255 characters stay.
    description->insertPlainText(QString(300, u'a') + 'b');
    EXPECT_EQ(description->toPlainText(), QString(255, u'a'));
  });
  const LessonHeader written = *ReadLessonFile(open_.LessonPath);
  EXPECT_EQ(Compose(written.Title), spelt_with_two);
  EXPECT_EQ(written.Description, QString(255, u'a'));
  EXPECT_EQ(IdsIn(open_.LessonPath), "ID2 ID1");
}

// The lines of a box's text as it breaks them, or "scrolls" where the text does not fit.
QStringList LinesShown(QPlainTextEdit& box) {
  // A scroll bar with room to move means that some text lies outside the box. The single word
  // returned then fails the test's demand for two lines.
  if (box.verticalScrollBar()->maximum() > 0) return {"scrolls"};
  QStringList lines;
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
    const QTextLayout& layout = *block.layout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      // A line's start is counted from its own block, so it is cut from the block's text and not
      // from the whole document's.
      lines << block.text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
    }
  }
  return lines;
}

// A screen of 1920 x 1080 at the desktop's scales of 1, 1.25, 1.5 and 2: the boxes hold the text in the same lines.
TEST_F(LessonEditing, TheEditorsBoxesHoldTheirTextAlikeAtEveryScale) {
  LessonHeader lesson = SampleLesson();
  lesson.Title = "Đếm, so sánh và cộng các số đến 10";
  lesson.Description = "Các em tập đếm qua trò chơi, so sánh hai số và làm quen với phép cộng.";
  Edit(lesson, [&](StageWindow& editor) {
    auto& title = *editor.findChild<QLineEdit*>("txtMota(0)");
    auto& description = *editor.findChild<QPlainTextEdit*>("txtMota(1)");
    std::optional<QStringList> first_lines;
    // The screen's size divided by each scale: 1920 x 1080 by 1.25 is 1536 x 864, by 1.5 it is
    // 1280 x 720, and by 2 it is 960 x 540.
    for (const QSize size : {QSize(1920, 1080), QSize(1536, 864), QSize(1280, 720), QSize(960, 540)}) {
      screen_.setFixedSize(size);
      // Lets the pending resize and layout events run, so that the boxes are measured at the new
      // size.
      QCoreApplication::processEvents();
      SCOPED_TRACE(size.width());
      const QStringList lines = LinesShown(description);
      EXPECT_THAT(lines, testing::SizeIs(2));
      // The first size sets the line breaks that the other sizes must repeat.
      if (!first_lines) first_lines = lines;
      EXPECT_EQ(lines, *first_lines);
      const QRect text_room = title.contentsRect() - title.textMargins();
      EXPECT_LE(title.fontMetrics().horizontalAdvance(title.text()), text_room.width());
      EXPECT_LE(title.fontMetrics().height(), text_room.height());
    }
  });
}

TEST_F(LessonEditing, InformationWindowAsksForTheOldPasswordsUnlessAllAreRemoved) {
  LessonHeader locked = SampleLesson();
  locked.PasswordFlag = LessonHeader::kPasswordsApply;
  locked.ReadPassword = "Đọc";
  InNextForm([this](QDialog& form) {
    // A row fills one box and the others keep their text. So the 16-character password of the
    // third row still brings the fault of the old password, which is checked first; its length is
    // reported once the old one is right. The confirmation is checked last, and capitals count.
    const std::array<const char*, 3> steps[] = {
        {"txtPWcu(0)", "", "Bạn chưa nhập mật khẩu chỉ đọc cũ!"},
        {"txtPWcu(0)", "đọc", "Mật khẩu chỉ đọc cũ không đúng!"},
        {"txtPW(2)", "1234567890123456", "Mật khẩu chỉ đọc cũ không đúng!"},
        {"txtPWcu(0)", "Đọc", "Mật khẩu dài tối đa 15 kí tự!"},
        {"txtPW(2)", "sửa", "Xác nhận mật khẩu sửa đổi chưa chính xác!"},
        {"txtPW(3)", "sửa", ""},
    };
    for (const auto& [box, text, message] : steps) {
      Type(form, box, text);
      EXPECT_EQ(MessageOf(form, "Command1"), message);
    }
  });
  InNextForm([](QDialog& form) {
    // Switches the passwords off, after which saving asks for no old one, though the lesson now
    // has two.
    Click(form, "chkUsePassword");
    Click(form, "Command1");
  });
  Edit(locked, [this](StageWindow& editor) {
    Click(editor, "ImgEditInfor");
    EXPECT_EQ(ReadLessonFile(open_.LessonPath)->EditPassword, "sửa");
    Click(editor, "ImgEditInfor");
  });
  LessonHeader unlocked = SampleLesson();
  // Besides the passwords, only the date differs from the sample: saving from the information
  // window leaves today's there.
  unlocked.CreatedDate = context_.Today;
  EXPECT_EQ(*ReadLessonFile(open_.LessonPath), unlocked);
}

TEST_F(LessonEditing, NewLessonIsCheckedAndStoredAsItsBoxesShowIt) {
  InNextForm([this](QDialog& form) {
    Paste(form, "txtThuMuc", folder_.filePath("không có"));
    Click(form, "chkUsePassword");
    // The folder is wrong from the start, yet it is reported only in the last row, after the
    // entries and passwords. The password typed with a loose mark and a euro sign is kept as
    // "Đọc", so that spelling confirms it and "đọc" does not.
    const std::array<QString, 3> steps[] = {
        {"txtTenTep", "a", "Bạn chưa nhập đủ thông tin!"},
        {"txtTenBaiHoc", "Phe\u0301p cộng ☺", "Bạn chưa nhập mật khẩu!"},
        {"txtPW(0)", "1234567890123456", "Mật khẩu dài tối đa 15 kí tự!"},
        {"txtPW(0)", "Đo\u0323c€", "Xác nhận mật khẩu chỉ đọc chưa chính xác!"},
        {"txtPW(1)", "đọc", "Xác nhận mật khẩu chỉ đọc chưa chính xác!"},
        {"txtPW(1)", "Đọc", "Thư mục “" + folder_.filePath("không có") + "” không tồn tại."},
    };
    for (const auto& [box, text, message] : steps) {
      Type(form, box, text);
      EXPECT_EQ(MessageOf(form, "cmdDongY"), message);
    }
    Paste(form, "txtThuMuc", folder_.path());
    Type(form, "txtTenTep", "Bài mới");
    for (const QString id : {"ID1", "ID2"}) {
      // Queued inside the running script, just before the click that opens the picker. The second
      // round's choice replaces the first, so the lesson ends with ID2 alone.
      InNextForm([id](QDialog& picker) {
        // The lesson's own title and description are no activity's.
        for (const char* box : {"txtTenBaiHoc", "txtMoTaNgan"}) {
          EXPECT_EQ(picker.findChild<QPlainTextEdit*>(box)->toPlainText(), "") << box;
        }
        ClickEntry(picker, id);
        Pick(picker);
      });
      Click(form, "CmdChonND");
    }
    // Escape must not throw away a form that is already filled in.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(MessageOf(form, "cmdDongY"), "");
  });
  const std::optional<OpenLesson> created = CreateLesson(classroom_, catalogue_);
  ASSERT_TRUE(created);
  // The name was typed without an extension, and ".math" is added to it.
  EXPECT_EQ(created->LessonPath, folder_.filePath("Bài mới.math"));
  EXPECT_EQ(*ReadLessonFile(created->LessonPath), created->CurrentLesson);
  // The smiling face is dropped on typing, and the blank before it is gone from the stored title
  // too.
  EXPECT_EQ(created->CurrentLesson.Title, "Phép cộng");
  EXPECT_EQ(created->CurrentLesson.ReadPassword, "Đọc");
  EXPECT_EQ(IdsIn(created->LessonPath), "ID2");
}

// What is pasted, such as a name copied from a web page, keeps only what the lesson's file and the disk take; what is
// typed on a keyboard without an input method of the system is Vietnamese the Telex way, but for a folder.
TEST_F(LessonEditing, NewLessonBoxesKeepWhatTheFileTakesAndTypeTelex) {
  InNextForm([](QDialog& form) {
    // A letter with 254 equal marks, 255 characters in all, of which the box keeps the one letter
    // "Á".
    const QString marks = u'A' + QString(254, u'\u0301');
    // Each row is a box, the pasted text and what is left of it. Invisible and direction
    // characters, control codes and emoji go, a tab becomes a blank, and a file's name loses the
    // slash as well. Marks beyond those of a Vietnamese letter are dropped.
    const std::array<QString, 3> pasted[] = {
        {"txtTenTep", QString::fromUtf16(u"AB\u200BC\u202EG\u0007F😀D/E\u2066.math"), "ABCGFDE.math"},
        {"txtTenBaiHoc", QString::fromUtf16(u"Ôn\ttập\u200F\u0001 cuối năm ☺"), "Ôn tập cuối năm "},
        {"txtTacgia", marks, "Á"},
        {"txtTacgia", QString::fromUtf16(u"Lê\u0323\u0302\u0301"), "Lệ"},
    };
    for (const auto& [name, text, shown] : pasted) {
      auto* box = form.findChild<QLineEdit*>(name);
      box->clear();
      box->insert(text);
      EXPECT_EQ(box->text(), shown) << name;
    }
    // In Telex a doubled vowel takes a circumflex and a letter after the vowel gives the tone:
    // "taapj" becomes "tập".
    const std::array<QString, 3> typed[] = {
        {"txtTenTep", "Oon taapj cuoois hocj kyf II", "Ôn tập cuối học kỳ II"},
        {"txtTenBaiHoc", "Baif 4. Phesp nhaan", "Bài 4. Phép nhân"},
        {"txtTacgia", "Coo Lan", "Cô Lan"},
        // In a file's name only Vietnamese words take marks; a folder is taken exactly as typed.
        {"txtTenTep", "Documents Desktop hocj", "Documents Desktop học"},
        {"txtThuMuc", "/home/lan/Desktop/Baif giangr", "/home/lan/Desktop/Baif giangr"},
    };
    for (const auto& [name, keys, shown] : typed) {
      Type(form, name, keys);
      EXPECT_EQ(form.findChild<QLineEdit*>(name)->text(), shown) << name;
    }
    auto* description = form.findChild<QPlainTextEdit*>("txtMoTaNgan");
    description->setFocus();
    QTest::keyClicks(description, "Giair toasn cos lowif vawn");
    EXPECT_EQ(description->toPlainText(), "Giải toán có lời văn");
    description->clear();
    // The description is kept on one line: the tab and the line break both become blanks, and the
    // zero-width space vanishes.
    description->insertPlainText(QString::fromUtf16(u"Hai\tdòng\nmột\u200B đoạn"));
    EXPECT_EQ(description->toPlainText(), "Hai dòng một đoạn");
    Click(form, "cmdHuyLenh");
  });
  EXPECT_FALSE(CreateLesson(classroom_, catalogue_));
}

TEST_F(LessonEditing, NewLessonLeavesAnExistingFileThatMayNotBeReplaced) {
  const QString path = Store("bai.MATH", SampleLesson());
  InNextForm([&](QDialog& form) {
    Paste(form, "txtThuMuc", folder_.path());
    // The extension counts in capitals too: the name leads to the existing file and not to a new
    // "bai.MATH.math".
    Type(form, "txtTenTep", "bai.MATH");
    Type(form, "txtTenBaiHoc", "Khác");
    answer_yes_ = false;
    EXPECT_EQ(MessageOf(form, "cmdDongY"), "Tệp " + path + " đã tồn tại! Bạn có muốn ghi đè không?");
    answer_yes_ = true;
    // Now the answer is yes, but the file is read-only: the form must report it and leave the old
    // lesson whole.
    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_THAT(MessageOf(form, "cmdDongY").toStdString(), StartsWith("Không thể xoá được tệp"));
  });
  EXPECT_FALSE(CreateLesson(classroom_, catalogue_));
  EXPECT_EQ(*ReadLessonFile(path), SampleLesson());
}

// A new lesson goes among the program's lessons where the user may write there, and else where the user may.
TEST_F(LessonEditing, NewLessonProposesAFolderThatTheUserMayWrite) {
  const QString lessons = folder_.filePath(kLessonFolder);
  // The round with the folder comes first, as the second one starts by removing what the first has
  // made.
  for (const bool has_lessons : {true, false}) {
    ASSERT_TRUE(has_lessons ? QDir().mkpath(lessons) : QDir(lessons).removeRecursively());
    InNextForm([&](QDialog& form) {
      const QString proposed = form.findChild<QLineEdit*>("txtThuMuc")->text();
      EXPECT_TRUE(proposed.endsWith(u'/')) << proposed.toStdString();
      EXPECT_TRUE(QFileInfo(proposed).isDir() && QFileInfo(proposed).isWritable()) << proposed.toStdString();
      // The two are compared as places on the disk, so the slash at the end of the proposed folder
      // makes no difference.
      EXPECT_EQ(QFileInfo(proposed) == QFileInfo(lessons), has_lessons) << proposed.toStdString();
      Click(form, "cmdHuyLenh");
    });
    EXPECT_FALSE(CreateLesson(classroom_, catalogue_));
  }
}

TEST_F(LessonEditing, ACutCatalogueIsReportedAndOffersWhatIsLeft) {
  const QString path = folder_.filePath(kCatalogueFile);
  ASSERT_TRUE(WriteCatalogueFile(path, catalogue_));
  // Takes the last byte off a sound catalogue file, so the damage lies at its very end and the
  // earlier entries can still be read.
  ASSERT_TRUE(WriteWholeFile(path, ReadWholeFile(path)->chopped(1)));
  HomeWindow window(classroom_);
  window.OpenLessonAt(Store("bai.math", SampleLesson(0)));
  // Three scripts for three windows, each opened by the one before: the main window opens the
  // editor, and the editor the picker.
  InNextWindow([](StageWindow& main) { Click(main, "btnEdit"); });
  InNextWindow([](StageWindow& editor) { Click(editor, kAdd); });
  InNextForm([](QDialog& picker) {
    ClickEntry(picker, "ID3");
    Pick(picker);
  });
  window.Exec();
  EXPECT_THAT(messages_.join('|').toStdString(), StartsWith("Lỗi đọc tệp ActionList: "));
  EXPECT_EQ(IdsIn(window.Lesson().LessonPath), "ID3");
}

}  // namespace
}  // namespace quorvia
