#include "shell/editing/new_lesson_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "catalogue/picker/catalogue_picker.h"
#include "core/files/file_io.h"
#include "lessons/lesson_file.h"
#include "platform/forms.h"
#include "platform/stage/screen.h"
#include "shell/editing/folder_chooser.h"
#include "shell/editing/lesson_form.h"
#include "shell/lesson_dialogs.h"

namespace quorvia {
namespace {

class frmNewMathFile final : public LessonForm {
 public:
  frmNewMathFile(Classroom& classroom, const ActionCatalogue& catalogue)
      : LessonForm(&classroom.Display, "frmNewMathFile", "TAO MOI TEP BAI GIANG", "Tạo mới tệp bài giảng"),
        context_(classroom.Context),
        catalogue_(catalogue) {
    AddFileRows();
    AddTextRows("txtTenBaiHoc", "txtMoTaNgan");
    AddNewPasswordRows("Nhập mật khẩu chỉ đọc:", "Xác nhận mật khẩu chỉ đọc:");

    QPushButton* pick = MakeCommandButton("CmdChonND", "Chọn nội dung chi tiết", [this] { PickItems(); });
    pick->setEnabled(false);
    connect(file_name_, &QLineEdit::textChanged, this, [pick] { pick->setEnabled(true); });
    QPushButton* agree = MakeCommandButton("cmdDongY", "Đồng ý", [this] { Create(); });
    agree->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pick);
    buttons->addLayout(MakeButtonRow({agree, MakeCommandButton("cmdHuyLenh", "Hủy lệnh", [this] { reject(); })}));
    LayOut(buttons);
    file_name_->setFocus();
  }

  OpenLesson Created() const { return {lesson_, Path(), Access::Full, false, fingerprint_}; }

 private:
  void AddFileRows() {
    folder_->setText(QDir(context_.AppDir).filePath(kLessonFolder) + u'/');
    QPushButton* browse = MakeCommandButton("Command1", "...", [this] {
      if (const auto chosen = ChooseFolder(this)) folder_->setText(*chosen);
    });
    browse->setStyleSheet(FormStyleSheet("min-width: 20px; padding: 5px 14px"));
    auto* folder_row = new QHBoxLayout;
    folder_row->addWidget(folder_);
    folder_row->addWidget(browse);
    rows_->addRow("Tên tệp:", file_name_);
    rows_->addRow("Thư mục:", folder_row);
  }

  // Esc closes the picker; one press too many must not throw away what was picked there.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Escape || lesson_.Items.empty()) LessonForm::keyPressEvent(event);
  }

  void PickItems() {
    lesson_.Items.clear();
    AddLessonItems(this, {catalogue_, lesson_}, context_.Settings, title_->Text(), description_->Text());
  }

  QString FileName() const { return file_name_->Text(); }
  QDir Folder() const { return folder_->text().trimmed(); }
  QString Path() const { return WithLessonExtension(Folder().absoluteFilePath(FileName())); }

  // Empty when nothing is wrong.
  QString Fault() const {
    if (folder_->text().trimmed().isEmpty() || FileName().isEmpty() || title_->Text().isEmpty()) {
      return "Ban chua nhap du thong tin";
    }
    if (use_passwords_->isChecked()) {
      const auto is_blank = [](const PasswordLine* box) { return box->Text().isEmpty(); };
      if (std::ranges::all_of(std::array{read_password_.Password, read_password_.Confirmation, edit_password_.Password,
                                         edit_password_.Confirmation},
                              is_blank)) {
        return "Ban chua nhap mat khau!";
      }
      if (const QString fault = NewPasswordFault("Mat khau dai toi da 15ki tu"); !fault.isEmpty()) return fault;
    }
    if (!Folder().exists() || QFileInfo(Path()).isDir()) {
      return "Ten tep hay thu muc bi sai!";
    }
    return {};
  }

  bool MayReplace(const QString& path) {
    if (!AskYesNo(this, "File " + path + " da ton tai! Ban co muon ghi de khong?", MessageIcon::Question,
                  "Thông báo")) {
      return false;
    }
    if (!IsReadOnlyFile(path) && QFileInfo(Folder().path()).isWritable()) return true;
    ShowMessage(this, "Khong the xoa duoc tep " + path + ". Co the do tep dang mo hoac ban khong duoc quyen xoa tep!");
    return false;
  }

  void Create() {
    if (const QString fault = Fault(); !fault.isEmpty()) return ShowMessage(this, fault);
    if (QFileInfo::exists(Path()) && !MayReplace(Path())) return;
    lesson_ = Filled(lesson_, context_.Today);
    if (WriteLessonOrTell(this, Path(), lesson_, &fingerprint_)) accept();
  }

  const RunContext& context_;
  const ActionCatalogue& catalogue_;
  LessonHeader lesson_;
  QByteArray fingerprint_;
  FileNameLine* file_name_ = MakeControl<FileNameLine>("txtTenTep");
  QLineEdit* folder_ = MakeControl<QLineEdit>("txtThuMuc");
};

}  // namespace

std::optional<OpenLesson> CreateLesson(Classroom& classroom, const ActionCatalogue& catalogue) {
  frmNewMathFile window(classroom, catalogue);
  return window.exec() == QDialog::Accepted ? std::optional(window.Created()) : std::nullopt;
}

}  // namespace quorvia
