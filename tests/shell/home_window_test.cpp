/*
 * Drives the home window as a teacher would: opening, saving, editing and playing lessons, with
 * passwords, file dialogs and failed writes in the way. What a window, form or prompt is to
 * undergo is set up with InNextWindow, InNextForm or AtPrompt before the call that opens it.
 * Messages collect in messages_, and answer_yes_ decides how questions are answered, so both are
 * set just before the step they concern. Results are read from the labels, the open lesson and the
 * files in the fixture's folder.
 */
#include "shell/home_window.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include "lessons/lesson_file.h"
#include "services/windows/button.h"
#include "shell/shell_fixture.h"

namespace quorvia {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MainWindow : public ShellFixture {
 protected:
  // The names come in the fixed order Save, Edit, Play, joined by spaces, so one string compares
  // the state of the three buttons; it is empty when none is enabled.
  QString EnabledButtons() const {
    QStringList enabled;
    for (const QString name : {"Save", "Edit", "Play"}) {
      if (static_cast<Button*>(window_.Find("btn" + name))->IsEnabled()) enabled << name;
    }
    return enabled.join(' ');
  }

  // Each step is a password to try, or the name of a button.
  void AtPrompt(const QString& name, const QStringList& steps) {
    // The name and steps are captured by value, as the prompt opens after AtPrompt has returned.
    InNextForm([name, steps](QDialog& prompt) {
      EXPECT_EQ(prompt.objectName(), name);
      for (const QString& step : steps) {
        // The prompt has to be open before each step and gone after the last, so a list with a
        // step too many or too few fails.
        EXPECT_TRUE(prompt.isVisible());
        const bool is_button = step.startsWith("Command");
        if (!is_button) Type(prompt, "txtPassword", step);
        Click(prompt, is_button ? step : "Command1");
      }
      EXPECT_FALSE(prompt.isVisible());
    });
  }

  HomeWindow window_{classroom_};
};

TEST_F(MainWindow, PasswordsDecideWhatIsOfferedAndARefusalKeepsThePreviousLesson) {
  LessonHeader locked = SampleLesson();
  locked.Title = "Có khóa";
  locked.PasswordFlag = LessonHeader::kPasswordsApply;
  locked.ReadPassword = "Đọc";
  locked.EditPassword = "sửa";
  const QString locked_path = Store("locked.math", locked);
  const QString plain_path = Store("plain.math", SampleLesson());
  // "doc" lacks the marks of "Đọc" and is no edit password either; the fifth wrong try closes the
  // prompt.
  const QStringList five_wrong(5, "doc");
  // The title tells which lesson is open afterwards. Case and outer spaces don't count, so " đỌC "
  // passes after one message for "x". At the edit prompt, Command3 or five wrong tries still open
  // the lesson, but without Edit; Command2 gives up and leaves the plain lesson. Five wrong tries
  // at the read prompt do the same, and the edit prompt doesn't come.
  const struct {
    QStringList AtRead, AtEdit;
    QString Title, Buttons;
    int WrongMessages;
  } cases[] = {
      {{"x", " đỌC "}, {"SỬA"}, "Có khóa", "Save Edit Play", 1},
      {{"Đọc"}, {"Command3"}, "Có khóa", "Save Play", 0},
      {{"Đọc"}, five_wrong, "Có khóa", "Save Play", 5},
      {{"Đọc"}, {"Command2"}, "Phép cộng", "Save Edit Play", 0},
      {five_wrong, {}, "Phép cộng", "Save Edit Play", 5},
  };
  EXPECT_EQ(EnabledButtons(), "");
  for (const auto& test : cases) {
    // The plain lesson is opened anew for each case, so that a refusal has a previous lesson to
    // fall back on and nothing carries over from the case before.
    window_.OpenLessonAt(plain_path);
    messages_.clear();
    AtPrompt("CheckXpassword", test.AtRead);
    // An edit prompt that won't come must not be set up, or its steps would be left waiting for a
    // later form.
    if (!test.AtEdit.isEmpty()) AtPrompt("CheckWpassword", test.AtEdit);
    window_.OpenLessonAt(locked_path);
    EXPECT_EQ(TextOf(window_, "lblTenBaiHoc"), test.Title);
    EXPECT_EQ(window_.Lesson().CurrentLesson.Title, test.Title);
    EXPECT_EQ(EnabledButtons(), test.Buttons);
    EXPECT_EQ(messages_.size(), test.WrongMessages);
  }
}

TEST_F(MainWindow, SavesUnderANameThatDiffersOnlyInCase) {
  window_.OpenLessonAt(Store("bai.math", SampleLesson()));
  // "./bai.math" is the open file under another spelling of its path, and saving onto it raises no
  // question. "BAI" then gains its extension.
  window_.SaveLessonAs(folder_.filePath("./bai.math"));
  window_.SaveLessonAs(folder_.filePath("BAI"));
  EXPECT_THAT(messages_, IsEmpty());
  EXPECT_EQ(TextOf(window_, "lblTenFile"), "BAI.math");
  const auto copy = ReadLessonFile(folder_.filePath("BAI.math"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(*copy, SampleLesson());
}

TEST_F(MainWindow, KeepsItsPathAndOtherFilesUntilASaveSucceeds) {
  const QString path = Store("bai.math", SampleLesson());
  const QString other = Store("khac.math", SampleLesson(5));
  window_.OpenLessonAt(path);

  // Three saves fail in turn: the folder doesn't exist, the teacher declines to replace the other
  // file, and that file is read-only although the teacher agrees. The path and the other file's
  // five items must outlast them.
  window_.SaveLessonAs(folder_.filePath("no folder/bai.math"));
  EXPECT_EQ(messages_.size(), 1);
  answer_yes_ = false;
  window_.SaveLessonAs(other);
  answer_yes_ = true;
  QFile::setPermissions(other, QFile::ReadOwner);
  window_.SaveLessonAs(other);
  EXPECT_THAT(messages_.back().toStdString(), HasSubstr("chỉ đọc"));
  EXPECT_EQ(window_.Lesson().LessonPath, path);
  EXPECT_EQ(ReadLessonFile(other)->Items.size(), 5);

  // Once the file can be written, the same save succeeds: the path moves to it and its five items
  // give way to the two of the open lesson.
  QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
  window_.SaveLessonAs(other);
  EXPECT_EQ(window_.Lesson().LessonPath, other);
  EXPECT_EQ(ReadLessonFile(other)->Items.size(), 2);
}

// Save as starts in the lesson's own folder with its name, Open in that folder too; the name box of both takes Telex
// in its Vietnamese words, as the new lesson's name box does, also while it shows the names that begin as typed, and a
// name typed without ".math" is found.
TEST_F(MainWindow, FileDialogsStartWhereTheLessonIsAndTakeTelex) {
  ASSERT_TRUE(QDir(folder_.path()).mkpath("Lớp 5") && QDir(folder_.path()).mkpath(kLessonFolder));
  window_.OpenLessonAt(Store("Lớp 5/bai.math", SampleLesson()));
  Store("Lớp 5/hai.math", SampleLesson(3));
  Store("Lớp 5/hoc.math", SampleLesson(3));
  // Name is what the box shows at first, Keys what is typed and Typed what Telex makes of it:
  // "hocj" gives "học", as j sets the dot below, while "Documents" stays as it is. The order
  // matters: the first two dialogs are rejected, so "bai.math" is still open for the save, and the
  // saved copy lies in the same folder, where the last case looks for "hai".
  const struct {
    const char* Button;
    QString Name;
    const char* Keys;
    const char* Typed;
    bool Accepts = true;
  } cases[] = {
      {"btnOpen", "", "hocj", "học", false},  // "hoc.math" is offered from the "h" on
      {"btnOpen", "", "Documents", "Documents", false},
      {"btnSave", "bai.math", "Baif 5 - hoonx soos", "Bài 5 - hỗn số"},
      {"btnOpen", "", "hai", "hai"},
  };
  for (const auto& c : cases) {
    InNextForm([&](QDialog& form) {
      auto* dialog = qobject_cast<QFileDialog*>(&form);
      ASSERT_TRUE(dialog) << c.Button;
      // Comparing as QFileInfo lets two spellings of the same folder's path count as equal.
      EXPECT_EQ(QFileInfo(dialog->directory().path()), QFileInfo(folder_.filePath("Lớp 5"))) << c.Button;
      auto* name = form.findChild<QLineEdit*>("fileNameEdit");
      ASSERT_TRUE(name) << c.Button;
      EXPECT_EQ(name->text(), c.Name) << c.Button;
      // The dialog puts back a name that is cleared: the teacher types over it, in the box.
      QApplication::setActiveWindow(&form);
      name->setFocus();
      name->selectAll();
      // A key goes to the list of names while it shows, as the window system sends it.
      for (const QChar key : QString(c.Keys)) {
        // Looked up afresh for each key, since the list of names can appear or go between two
        // letters.
        QWidget* popup = QApplication::activePopupWidget();
        QTest::sendKeyEvent(QTest::Click, popup ? popup : name, Qt::Key_unknown, QString(key), {});
      }
      EXPECT_EQ(name->text(), c.Typed) << c.Button;
      c.Accepts ? form.accept() : form.reject();
    });
    Click(window_, c.Button);
  }
  EXPECT_THAT(messages_, IsEmpty());
  EXPECT_EQ(window_.Lesson().LessonPath, folder_.filePath("Lớp 5/hai.math"));
  const auto saved = ReadLessonFile(folder_.filePath("Lớp 5/Bài 5 - hỗn số.math"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, SampleLesson());
}

// A file that is no lesson, or a lesson cut short, is named in the message, and the lesson open before stays.
TEST_F(MainWindow, NamesTheFileThatItCannotOpen) {
  window_.OpenLessonAt(Store("bai.math", SampleLesson()));
  QFile lesson(folder_.filePath("bai.math"));
  ASSERT_TRUE(lesson.open(QIODevice::ReadOnly));
  const QByteArray bytes = lesson.readAll();
  // The first file is plain text that was never a lesson, the second the first half of a real one;
  // each has its own message.
  const std::pair<const char*, QByteArray> files[] = {{"thư.math", "Kính gửi cô giáo"},
                                                      {"cụt.math", bytes.left(bytes.size() / 2)}};
  for (const auto& [name, content] : files) {
    QFile file(folder_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    window_.OpenLessonAt(file.fileName());
  }
  EXPECT_THAT(messages_, ElementsAre("Không mở được tệp “thư.math”.\nTệp này không phải là tệp bài giảng.",
                                     "Không mở được tệp “cụt.math”.\nTệp bài học bị hỏng hoặc không đầy đủ."));
  EXPECT_EQ(window_.Lesson().LessonPath, QFileInfo(lesson).absoluteFilePath());
}

TEST_F(MainWindow, PlaysOnlyALessonThatHasItems) {
  // The first click, with no lesson open, leaves no message; the second, on a lesson without
  // items, leaves the one expected below; the third starts the player and closes the home window.
  InNextWindow([this](StageWindow& window) {
    Click(window, "btnPlay");
    window_.OpenLessonAt(Store("empty.math", SampleLesson(0)));
    Click(window, "btnPlay");
    window_.OpenLessonAt(Store("bai.math", SampleLesson()));
    Click(window, "btnPlay");
    EXPECT_TRUE(window.IsClosed());
  });
  InNextWindow([this](StageWindow& player) {
    EXPECT_EQ(TextOf(player, "lblTieuDe"), "Phép cộng");
    EXPECT_EQ(context_.ActionGrade, 2);
    Click(player, "imgClose");
  });
  window_.Exec();
  EXPECT_THAT(messages_, ElementsAre("Bài giảng này chưa có nội dung, không thể thực hiện được lệnh này."));
  EXPECT_THAT(screen_.Media().TakeMissing(), IsEmpty());
}

// A lesson that a later start of the program hands over opens once the teacher could press Open.
TEST_F(MainWindow, AHandedOverLessonWaitsUntilTheWindowIsFree) {
  const QString first = Store("bai.math", SampleLesson());
  const QString second = Store("hai.math", SampleLesson(3));
  InNextWindow([&](StageWindow& window) {
    // Nothing is in the way here, so the lesson opens within the call.
    window_.OpenWhenFree(first);
    EXPECT_EQ(TextOf(window, "lblTenFile"), "bai.math");
    Click(window, "btnPlay");
    // The second lesson is handed over by the player's steps below, so the path can change only
    // once they have run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.Lesson().LessonPath == second; }));
    EXPECT_EQ(TextOf(window, "lblTenFile"), "hai.math");
  });
  InNextWindow([&](StageWindow& player) {
    window_.OpenWhenFree(first);
    window_.OpenWhenFree(second);
    // Processing events gives a lesson that opens too early the chance to show itself; the path
    // must still be the first while the player is open.
    QCoreApplication::processEvents();
    EXPECT_EQ(window_.Lesson().LessonPath, first);
    Click(player, "imgClose1");
  });
  window_.Exec();
}

// Changes are written at once; those whose writing failed are not lost to another lesson unasked.
TEST_F(MainWindow, AsksBeforeLeavingChangesThatCouldNotBeWritten) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir("lop"));
  const QString path = folder_.filePath("lop/bai.math");
  ASSERT_TRUE(WriteLessonFile(path, SampleLesson()));
  const QString other = Store("hai.math", SampleLesson(3));
  const auto questions = [this] { return messages_.filter("Bài giảng đang mở có thay đổi chưa ghi vào tệp.").size(); };
  InNextWindow([&](StageWindow& window) {
    window_.OpenLessonAt(path);
    Click(window, "btnEdit");
    // By the end of the click on Edit, the editor's steps below have changed the lesson and the
    // writing has failed.
    ASSERT_TRUE(window_.Lesson().HasUnwrittenChanges);

    // Answering no keeps the lesson open. Answering yes tries to write first, which fails while
    // the folder is missing, so the lesson stays then too.
    answer_yes_ = false;
    window_.OpenWhenFree(other);
    EXPECT_EQ(questions(), 1);
    answer_yes_ = true;
    window_.OpenWhenFree(other);
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(window_.Lesson().LessonPath, path);

    // With the folder back under its name, yes writes the changes to the old path before the other
    // lesson opens; "ID2" as the first item on disk shows that they arrived.
    ASSERT_TRUE(QDir(folder_.path()).rename("xa", "lop"));
    window_.OpenWhenFree(other);
    EXPECT_EQ(questions(), 3);
    EXPECT_EQ(window_.Lesson().LessonPath, other);
    EXPECT_EQ(ReadLessonFile(path)->Items.front().ID, "ID2");
  });
  InNextWindow([&](StageWindow& editor) {
    // Renaming the folder before the change leaves the lesson's path pointing nowhere, so the
    // write that follows the click fails.
    ASSERT_TRUE(QDir(folder_.path()).rename("lop", "xa"));
    Click(editor, "ImgNut(4)");
  });
  window_.Exec();
}

// Before the program ends, changes that could not be written are offered another name: the teacher may go back, or
// save them elsewhere and end.
TEST_F(MainWindow, AsksBeforeEndingWithChangesThatCouldNotBeWritten) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir("lop"));
  const QString path = folder_.filePath("lop/bai.math");
  ASSERT_TRUE(WriteLessonFile(path, SampleLesson()));
  // The copy goes straight into the fixture's folder, which isn't renamed and so can be written.
  const QString copy = folder_.filePath("bản sao.math");
  const QString question =
      "Bài giảng đang mở có những thay đổi\nchưa ghi được vào tệp.\n"
      "Bạn có muốn lưu bài giảng với tên khác\ntrước khi thoát không?";
  InNextWindow([&](StageWindow& window) {
    window_.OpenLessonAt(path);
    Click(window, "btnEdit");
  });
  InNextWindow([&](StageWindow& editor) {
    ASSERT_TRUE(QDir(folder_.path()).rename("lop", "xa"));
    Click(editor, "ImgNut(4)");
    ASSERT_TRUE(window_.Lesson().HasUnwrittenChanges);
    // Cleared so that the check below sees just what closing the screen brings up.
    messages_.clear();

    answer_yes_ = false;  // "Quay lại"
    // Going back cancels the whole ending: the program runs on and the editor stays open with its
    // changes.
    screen_.close();
    EXPECT_THAT(messages_, ElementsAre(question));
    EXPECT_FALSE(screen_.IsExiting());
    EXPECT_FALSE(editor.IsClosed());

    answer_yes_ = true;  // "Lưu với tên khác"
    // Set up before the second close, as the file dialog opens in the course of it.
    InNextForm([&](QDialog& form) {
      auto* dialog = qobject_cast<QFileDialog*>(&form);
      ASSERT_TRUE(dialog);
      dialog->selectFile(copy);
      form.accept();
    });
    screen_.close();
    EXPECT_TRUE(screen_.IsExiting());
  });
  window_.Exec();
  // The question came once for each attempt to close, and the lesson now belongs to the copy,
  // which holds the change.
  EXPECT_EQ(messages_.filter(question).size(), 2);
  EXPECT_EQ(window_.Lesson().LessonPath, copy);
  ASSERT_TRUE(ReadLessonFile(copy));
  EXPECT_EQ(ReadLessonFile(copy)->Items.front().ID, "ID2");
}

}  // namespace
}  // namespace quorvia
