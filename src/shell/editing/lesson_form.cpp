/*
 * Supplies the parts from which a lesson window is put together: a frame of texts, a check box,
 * and a frame of passwords that it switches on and off. A derived window adds its rows and then
 * calls LayOut once. NewPasswordFault and Filled read the boxes, so the rows they use must have
 * been added before.
 */
#include "shell/editing/lesson_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>

#include "platform/forms.h"

namespace quorvia {
namespace {

constexpr int kWidth = 720;

}  // namespace

void LessonForm::TypedTwice::Fill(const QString& password) const {
  Password->setText(password);
  Confirmation->setText(password);
}

LessonForm::LessonForm(QWidget* parent, const QString& name, const QString& caption, const QString& heading)
    : QDialog(parent), use_passwords_(MakeControl<QCheckBox>("chkUsePassword", "Sử dụng mật khẩu bảo vệ")) {
  setObjectName(name);
  setWindowTitle(caption);
  setMinimumWidth(FormPixels(kWidth));

  auto* texts = MakeControl<QGroupBox>("Frame1", heading);
  rows_ = new QFormLayout(texts);
  auto* passwords = MakeControl<QGroupBox>("frameUsePasw");
  passwords->setStyleSheet("QGroupBox { margin-top: 0; padding-top: 0; }");
  // The check box starts off, and `toggled` reports changes alone, so the first state is set by
  // hand.
  passwords->setEnabled(false);
  password_rows_ = new QFormLayout(passwords);
  connect(use_passwords_, &QCheckBox::toggled, this, [passwords](bool on) {
    passwords->setEnabled(on);
    if (on) return;
    // The boxes are looked up at each toggle, because the rows are added after this connection is
    // made. Clearing them means that passwords typed and then switched off are not stored.
    for (QLineEdit* box : passwords->findChildren<QLineEdit*>()) box->setText({});
  });
}

void LessonForm::AddTextRows(const QString& title_name, const QString& description_name) {
  title_ = MakeControl<StoredLine>(title_name, LessonHeader::kTextWidth);
  description_ = MakeControl<StoredParagraph>(description_name, LessonHeader::kTextWidth);
  author_ = MakeControl<StoredLine>("txtTacgia", LessonHeader::kTextWidth);
  rows_->addRow("Tên bài học:", title_);
  rows_->addRow("Mô tả ngắn:", description_);
  rows_->addRow("Tác giả bài giảng:", author_);
}

PasswordLine* LessonForm::AddPasswordRow(const QString& name, const QString& label) {
  auto* box = MakeControl<PasswordLine>(name);
  password_rows_->addRow(label, box);
  return box;
}

// Sets both pairs that NewPasswordFault and Filled read; until then their pointers hold nothing
// usable.
void LessonForm::AddNewPasswordRows(const QString& read_label, const QString& read_confirmation_label) {
  read_password_ = {AddPasswordRow("txtPW(0)", read_label), AddPasswordRow("txtPW(1)", read_confirmation_label)};
  edit_password_ = {AddPasswordRow("txtPW(2)", "Nhập mật khẩu sửa đổi:"),
                    AddPasswordRow("txtPW(3)", "Xác nhận mật khẩu sửa đổi:")};
}

void LessonForm::LayOut(QLayout* buttons) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(QMargins(20, 16, 20, 18) * FormScale());
  layout->setSpacing(FormPixels(10));
  // The stretch of 1 gives spare height to the texts rather than to the passwords.
  layout->addWidget(rows_->parentWidget(), 1);
  layout->addWidget(use_passwords_);
  layout->addWidget(password_rows_->parentWidget());
  layout->addLayout(buttons);
}

QString LessonForm::NewPasswordFault(const QString& too_long_message) const {
  // Lengths are checked for both passwords before either is compared with its confirmation. The
  // confirmations need no length check, since they must equal the passwords. With passwords
  // switched off, the empty boxes pass.
  for (const TypedTwice& typed : {read_password_, edit_password_}) {
    if (typed.Password->Text().size() > LessonHeader::kPasswordWidth) return too_long_message;
  }
  if (!read_password_.Agrees()) return "Xác nhận mật khẩu chỉ đọc chưa chính xác!";
  if (!edit_password_.Agrees()) return "Xác nhận mật khẩu sửa đổi chưa chính xác!";
  return {};
}

// Works on a copy, so fields not set here keep the values passed in.
LessonHeader LessonForm::Filled(LessonHeader lesson, QDate today) const {
  lesson.Title = title_->Text();
  lesson.Description = description_->Text();
  lesson.Author = author_->Text();
  lesson.Version = LessonHeader::kVersion;
  lesson.CreatedDate = today;
  // While passwords are switched off their boxes are empty.
  lesson.PasswordFlag = use_passwords_->isChecked() ? LessonHeader::kPasswordsApply : 0;
  // The confirmations are not compared here; NewPasswordFault does that, so it has to be asked
  // first.
  lesson.ReadPassword = read_password_.Password->Text();
  lesson.EditPassword = edit_password_.Password->Text();
  return lesson;
}

}  // namespace quorvia
