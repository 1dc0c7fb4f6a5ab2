/*
 * Collects what a new lesson needs, namely a file name, a folder, texts, optional passwords and
 * picked items, and writes its first file. Items go into lesson_ as soon as they are picked, while
 * the texts are merged in when the teacher agrees. Creation then runs in a fixed order: check the
 * boxes, ask before replacing a file, fill the lesson, write it. The window closes as accepted
 * only after a successful write, and its caller then takes the finished OpenLesson from it.
 */
#include "shell/editing/new_lesson_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardPaths>

#include "catalogue/picker/catalogue_picker.h"
#include "core/files/file_io.h"
#include "lessons/lesson_file.h"
#include "platform/form_controls.h"
#include "platform/forms.h"
#include "platform/stage/screen.h"
#include "shell/editing/folder_chooser.h"
#include "shell/editing/lesson_form.h"
#include "shell/lesson_dialogs.h"

namespace quorvia {
namespace {

// The program's lessons where the user may write there, as another user of the machine may not; else the user's
// documents, or home.
QString ProposedFolder(const QString& app_dir) {
  for (const QString& folder :
       {QDir(app_dir).filePath(kLessonFolder), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QDir::homePath()}) {
    // A folder that is missing or not writable is passed over. So is an empty answer from
    // QStandardPaths, since it names no directory.
    if (const QFileInfo found(folder); found.isDir() && found.isWritable()) return found.absoluteFilePath() + u'/';
  }
  // With no writable candidate the program's lesson folder is proposed all the same; Fault() still
  // checks that the folder exists before anything is written.
  return QDir(app_dir).filePath(kLessonFolder) + u'/';
}

class NewLessonForm final : public LessonForm {
 public:
  NewLessonForm(Classroom& classroom, const ActionCatalogue& catalogue)
      : LessonForm(&classroom.Display, "frmNewMathFile", "TẠO MỚI TỆP BÀI GIẢNG", "Tạo mới tệp bài giảng"),
        context_(classroom.Context),
        catalogue_(catalogue) {
    AddFileRows();
    AddTextRows("txtTenBaiHoc", "txtMoTaNgan");
    AddNewPasswordRows("Nhập mật khẩu chỉ đọc:", "Xác nhận mật khẩu chỉ đọc:");

    QPushButton* pick = MakeCommandButton("CmdChonND", "Chọn nội dung chi tiết", [this] { PickItems(); });
    // Picking becomes possible at the first change of the file name, and clearing the name again
    // does not disable it.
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

  // Meaningful only after exec() has returned Accepted: the fingerprint comes from the successful
  // write, and the path is worked out again from the boxes.
  OpenLesson Created() const { return {lesson_, Path(), Access::Full, false, fingerprint_}; }

 private:
  void AddFileRows() {
    // A folder is taken exactly as typed.
    folder_->setText(ProposedFolder(context_.AppDir));
    QPushButton* browse = MakeCommandButton("Command1", "...", [this] {
      if (const auto chosen = ChooseFolder(this, Folder().path())) folder_->setText(*chosen);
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
    // Once items are picked, Esc is dropped here and the cancel button remains the way out.
    if (event->key() != Qt::Key_Escape || lesson_.Items.empty()) LessonForm::keyPressEvent(event);
  }

  void PickItems() {
    // Each picking starts from an empty list, so items from an earlier round are replaced and not
    // added to.
    lesson_.Items.clear();
    // The lesson's title is no activity's name: the details wait for the entry that the teacher picks.
    AddLessonItems(this, {catalogue_, lesson_}, context_.Settings);
  }

  QString FileName() const { return file_name_->Text(); }
  QDir Folder() const { return folder_->text().trimmed(); }
  // Folder "D:/Toan" and name "bai1" give "D:/Toan/bai1.math".
  QString Path() const { return WithLessonExtension(Folder().absoluteFilePath(FileName())); }

  // Empty when nothing is wrong.
  QString Fault() const {
    if (folder_->text().trimmed().isEmpty() || FileName().isEmpty() || title_->Text().isEmpty()) {
      return "Bạn chưa nhập đủ thông tin!";
    }
    if (use_passwords_->isChecked()) {
      // With passwords switched on, four empty boxes get one plain message. As soon as one box is
      // filled, NewPasswordFault judges the entries.
      const auto is_blank = [](const PasswordLine* box) { return box->Text().isEmpty(); };
      if (std::ranges::all_of(std::array{read_password_.Password, read_password_.Confirmation, edit_password_.Password,
                                         edit_password_.Confirmation},
                              is_blank)) {
        return "Bạn chưa nhập mật khẩu!";
      }
      if (const QString fault = NewPasswordFault("Mật khẩu dài tối đa 15 kí tự!"); !fault.isEmpty()) return fault;
    }
    const QString folder = folder_->text().trimmed();
    // Tested before exists(), which is also false for a file and would lead to the message that
    // the folder does not exist.
    if (QFileInfo(folder).isFile()) return QString("“%1” là một tệp, không phải là thư mục.").arg(folder);
    if (!Folder().exists()) return QString("Thư mục “%1” không tồn tại.").arg(folder);
    // Create() would find such a directory as an existing path and ask whether to overwrite it, so
    // it is turned away here.
    if (QFileInfo(Path()).isDir()) {
      return QString("Trong thư mục đã có một thư mục tên “%1”: hãy đặt tên tệp khác.")
          .arg(QFileInfo(Path()).fileName());
    }
    return {};
  }

  bool MayReplace(const QString& path) {
    if (!AskYesNo(this, "Tệp " + path + " đã tồn tại! Bạn có muốn ghi đè không?", MessageIcon::Question, "Thông báo")) {
      return false;
    }
    // Consent alone is not enough: a read-only file or a folder without write access ends in a
    // message, and the form stays open for another name.
    if (!IsReadOnlyFile(path) && QFileInfo(Folder().path()).isWritable()) return true;
    ShowMessage(this, "Không thể xoá được tệp " + path + ". Có thể do tệp đang mở hoặc bạn không được quyền xoá tệp!");
    return false;
  }

  void Create() {
    if (const QString fault = Fault(); !fault.isEmpty()) return ShowMessage(this, fault);
    if (QFileInfo::exists(Path()) && !MayReplace(Path())) return;
    // Takes the texts from the boxes at each attempt, so after a failed write the teacher can
    // correct them and press again.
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
  NewLessonForm window(classroom, catalogue);
  // Created() must run while the window still exists, because it reads the path from the window's
  // boxes.
  return window.exec() == QDialog::Accepted ? std::optional(window.Created()) : std::nullopt;
}

}  // namespace quorvia
