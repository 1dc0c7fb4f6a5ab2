/*
 * Edits the open lesson's title, description, author and passwords in a modal form. The form
 * starts from the lesson in memory; its update command checks the boxes, builds a changed copy and
 * writes that over the lesson's file. Only a successful write replaces the lesson in memory and
 * closes the form, so cancelling or a failed write leaves the old texts in place.
 */
#include "shell/editing/lesson_information_window.h"

#include <QCheckBox>
#include <QPushButton>

#include "platform/forms.h"
#include "platform/stage/screen.h"
#include "shell/editing/lesson_form.h"
#include "shell/lesson_dialogs.h"

namespace quorvia {
namespace {

class LessonInformationForm final : public LessonForm {
 public:
  LessonInformationForm(Classroom& classroom, OpenLesson& open)
      : LessonForm(&classroom.Display, "frmEditMathFile2", "Sua thong tin bai giang", "Thông tin bài giảng"),
        open_(open),
        today_(classroom.Context.Today) {
    AddTextRows("txtTenBH", "TxtMota");
    old_read_password_ = AddPasswordRow("txtPWcu(0)", "Mật khẩu chỉ đọc cũ:");
    old_edit_password_ = AddPasswordRow("txtPWcu(1)", "Mật khẩu sửa đổi cũ:");
    AddNewPasswordRows("Mật khẩu chỉ đọc mới:", "Xác nhận mật khẩu chỉ đọc mới:");
    QPushButton* update = MakeCommandButton("Command1", "Cập nhật", [this] { Update(); });
    update->setDefault(true);
    LayOut(MakeButtonRow({update, MakeCommandButton("cmdDongY", "Hủy", [this] { reject(); })}));
    ShowLesson(open.CurrentLesson);
    title_->setFocus();
  }

 private:
  void ShowLesson(const LessonHeader& lesson) {
    title_->setText(lesson.Title);
    description_->setPlainText(lesson.Description);
    author_->setText(lesson.Author);
    // When no passwords apply, the password boxes keep the state in which the form was built.
    if (!lesson.PasswordsApply()) return;
    use_passwords_->setChecked(true);
    old_read_password_->setText(lesson.ReadPassword);
    old_edit_password_->setText(lesson.EditPassword);
    read_password_.Fill(lesson.ReadPassword);
    edit_password_.Fill(lesson.EditPassword);
  }

  // Empty when nothing is wrong.
  QString Fault() const {
    if (title_->Text().isEmpty()) return "Bạn chưa nhập tên bài học!";
    if (!use_passwords_->isChecked()) return {};
    const LessonHeader& stored = open_.CurrentLesson;
    const QString old_read = old_read_password_->Text();
    const QString old_edit = old_edit_password_->Text();
    // A stored password with an empty box gets its own message before the comparison. A lesson
    // without a stored password expects an empty box: typing "a" there fails the comparison below.
    if (!stored.ReadPassword.isEmpty() && old_read.isEmpty()) return "Bạn chưa nhập mật khẩu chỉ đọc cũ!";
    if (!stored.EditPassword.isEmpty() && old_edit.isEmpty()) return "Bạn chưa nhập mật khẩu sửa đổi cũ!";
    if (old_read != stored.ReadPassword) return "Mật khẩu chỉ đọc cũ không đúng!";
    if (old_edit != stored.EditPassword) return "Mật khẩu sửa đổi cũ không đúng!";
    return NewPasswordFault("Mật khẩu dài tối đa 15 kí tự!");
  }

  void Update() {
    if (const QString fault = Fault(); !fault.isEmpty()) return ShowMessage(this, fault);
    // A separate value, because the write below may still fail or be refused. The form then stays
    // open with what was typed, and open_ keeps its lesson.
    const LessonHeader updated = Filled(open_.CurrentLesson, today_);
    if (!WriteOverOpenLesson(this, open_, updated)) return;
    open_.CurrentLesson = updated;
    open_.HasUnwrittenChanges = false;
    accept();
  }

  OpenLesson& open_;
  QDate today_;
  PasswordLine* old_read_password_;
  PasswordLine* old_edit_password_;
};

}  // namespace

void EditLessonInformation(Classroom& classroom, OpenLesson& open) { LessonInformationForm(classroom, open).exec(); }

}  // namespace quorvia
