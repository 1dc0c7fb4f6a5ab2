/*
 * Stands between the lesson file functions and the teacher: it asks for passwords while a lesson
 * is opened and turns failures into messages. Opening hands two prompt callbacks to
 * OpenLessonFile, which reports the outcome. Writing is layered: WriteOpenLesson records the
 * outcome of WriteOverOpenLesson, which asks about changes made elsewhere and then relies on
 * WriteLessonOrTell for the write and its message. Callers learn from a bool or from the lesson's
 * own mark whether it worked.
 */
#include "shell/lesson_dialogs.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "lessons/lesson_file.h"
#include "platform/form_controls.h"
#include "platform/forms.h"

namespace quorvia {
namespace {

// What sets the two prompts apart. A prompt keeps a reference to its kind, which the constants
// below satisfy by lasting as long as the program.
struct PromptKind {
  const char* Name;
  const char* Request;
  const char* WrongMessage;
  bool OffersReadOnly;
};

// Two copies of the program, from two program folders, may have the same lesson open.
constexpr char kChangedElsewhereQuestion[] =
    "Tệp bài giảng này đã được thay đổi ở nơi khác sau khi bạn mở nó.\n"
    "Nếu ghi đè, những thay đổi đó sẽ bị mất. Bạn có muốn ghi đè lên không?";

constexpr PromptKind kReadPrompt{"CheckXpassword", "Nhập mật khẩu chỉ đọc:", "Mật khẩu sai. Mời nhập lại!", false};
constexpr PromptKind kEditPrompt{"CheckWpassword", "Nhập mật khẩu sửa đổi:", "Mật khẩu sai. Mời nhập lại!", true};

class PasswordPrompt final : public QDialog {
 public:
  // QDialog uses 0 for rejected and 1 for accepted, so 2 is free for the third way out.
  static constexpr int kReadOnlyChosen = Accepted + 1;

  PasswordPrompt(QWidget* parent, const PromptKind& kind, PasswordCheck& check)
      : QDialog(parent), kind_(kind), check_(check) {
    setObjectName(kind.Name);
    setWindowTitle("Mật khẩu");
    setMinimumWidth(FormPixels(420));

    auto* request = new QLabel(kind.Request);
    request->setProperty("heading", true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins(24, 18, 24, 20) * FormScale());
    layout->setSpacing(FormPixels(14));
    layout->addWidget(request);
    layout->addWidget(password_);
    layout->addLayout(buttons_);

    buttons_->addStretch();
    AddButton("Command1", "Đồ&ng ý", [this] { TryPassword(); }).setDefault(true);
    if (kind.OffersReadOnly) AddButton("Command3", "&Mở chỉ đọc", [this] { done(kReadOnlyChosen); });
    AddButton("Command2", "&Thoát", [this] { reject(); });
  }

 private:
  QPushButton& AddButton(const QString& name, const QString& text, std::function<void()> click) {
    QPushButton* button = MakeCommandButton(name, text, std::move(click));
    button->setAutoDefault(true);  // Enter presses the button that has the focus
    buttons_->addWidget(button);
    return *button;
  }

  void TryPassword() {
    // The check itself holds the outcome and the number of tries, so they outlast this dialog.
    if (check_.Try(password_->text())) return accept();
    ShowMessage(this, kind_.WrongMessage, MessageIcon::Warning, "Thông báo");
    // The last wrong try closes the prompt after its message. Before that, the wrong text is
    // selected so that typing replaces it.
    if (check_.OutOfTries()) return reject();
    password_->setFocus();
    password_->selectAll();
  }

  const PromptKind& kind_;
  PasswordCheck& check_;
  // It drops the same characters as the box in which the password was set.
  PasswordLine* password_ = MakeControl<PasswordLine>("txtPassword");
  QHBoxLayout* buttons_ = new QHBoxLayout;
};

}  // namespace

bool OpenLessonWithPrompts(QWidget* parent, const QString& path, OpenLesson& open) {
  // The read prompt's dialog result is dropped, as the check carries the answer. The edit prompt
  // also reports whether reading only was chosen; accepting or leaving it both give false.
  const PasswordPrompts prompts{
      [parent](PasswordCheck& check) { PasswordPrompt(parent, kReadPrompt, check).exec(); },
      [parent](PasswordCheck& check) {
        return PasswordPrompt(parent, kEditPrompt, check).exec() == PasswordPrompt::kReadOnlyChosen;
      },
  };
  const Result<bool> opened = OpenLessonFile(path, prompts, open);
  // Only a failure has a reason to show. A successful result holding false means that the lesson
  // was not opened, and it ends without a message.
  if (!opened) {
    ShowMessage(parent, QString("Không mở được tệp “%1”.\n%2").arg(QFileInfo(path).fileName(), opened.Reason()));
  }
  return opened && *opened;
}

bool WriteLessonOrTell(QWidget* parent, const QString& path, const LessonHeader& lesson, QByteArray* fingerprint) {
  const Result<> written = WriteLessonFile(path, lesson, fingerprint);
  if (written) return true;
  // This reason is a full message in itself and is shown alone. It is recognised by its text, so
  // WriteLessonFile must return exactly this constant.
  if (written.Reason() == kReadOnlyFileMessage) {
    ShowMessage(parent, written.Reason(), MessageIcon::None, "Thông báo");
  } else {
    ShowMessage(parent, "Không ghi được bài giảng vào tệp.\n" + written.Reason(), MessageIcon::Warning);
  }
  return false;
}

bool WriteOverOpenLesson(QWidget* parent, OpenLesson& open, const LessonHeader& lesson) {
  if (ChangedElsewhere(open) && !AskYesNo(parent, kChangedElsewhereQuestion, MessageIcon::Question, "Thông báo")) {
    return false;
  }
  // The stored fingerprint is renewed with the write, so that it describes the program's own
  // latest version of the file.
  return WriteLessonOrTell(parent, open.LessonPath, lesson, &open.FileFingerprint);
}

void WriteOpenLesson(QWidget* parent, OpenLesson& open) {
  open.HasUnwrittenChanges = !WriteOverOpenLesson(parent, open, open.CurrentLesson);
}

QString WithLessonExtension(const QString& path) {
  // "bai1" becomes "bai1.math", while "bai1.MATH" and "bai1.math.txt" stay as they are, because
  // the extension is looked for anywhere and in either case.
  return path.contains(kLessonExtension, Qt::CaseInsensitive) ? path : path + kLessonExtension;
}

}  // namespace quorvia
