/*
 * Shows the settings in a modal form and writes them back to their file. ShowOptions reads the
 * file into the shared settings, and the dialog fills its controls from them. TakeSettings copies
 * the controls back once the three number boxes hold usable numbers, and only then does
 * ShowOptions save. Each number box filters keys while the user types, and is brought into range
 * when it loses the focus, when a check box or radio button is clicked, and on accepting.
 */
#include "shell/options_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/files/settings_file.h"
#include "core/number_text.h"
#include "platform/form_controls.h"
#include "platform/forms.h"
#include "platform/stage/screen.h"
#include "services/windows/message_windows.h"

namespace quorvia {
namespace {

constexpr int kPlainList = 1;
constexpr int kListByKind = 2;
// Lower than the 5 that the box itself demands, so that a click on a check box leaves a 3 or 4 as
// typed. Leaving the box or accepting still raises it to 5.
constexpr int kFewestProblemsWhileEditing = 3;

// A box for a number of two digits, or a round hundred.
class NumberBox final : public QLineEdit {
 public:
  NumberBox(const QString& name, int value, int low, int high)
      : QLineEdit(QString::number(value)), low_(low), high_(high) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setFixedWidth(FormPixels(64));
  }

  int Value() const { return text().toInt(); }

  // Brings the number into range. False when the text was no number, and gave way to the lowest.
  bool Settle() { return SettleFrom(low_); }
  // `low` bounds only a text that is a number; anything else becomes low_. The clamping is done on
  // doubles, so that a pasted number too long for an int ends at high_, where toInt would give 0.
  bool SettleFrom(int low) {
    const bool is_number = IsNaturalNumber(text());
    setText(QString::number(is_number ? std::clamp<double>(text().toDouble(), low, high_) : low_));
    return is_number;
  }

 private:
  // Judged by the text that the key leaves, with any selection replaced: a double-click on "10" and "2" gives "2".
  bool Takes(QChar typed) const {
    // With nothing selected the length is 0 and the key is inserted at the cursor. A third
    // character passes only if the whole then ends in "00": "10" takes another "0", while "12"
    // does not.
    QString left = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    left.replace(start, selectionLength(), typed);
    if (left.size() <= 2) return QStringView(u"0123456789*+,").contains(typed);
    return left.size() == 3 && left.endsWith(u"00");
  }

  void keyPressEvent(QKeyEvent* event) override {
    const QString typed = event->text();
    // Keys without a printable character, such as the arrows and Backspace, skip the test. Text
    // pasted from the menu does not come this way at all, so SettleFrom has to judge the whole
    // text again.
    if (!typed.isEmpty() && typed.front().isPrint() && !Takes(typed.front())) return QApplication::beep();
    QLineEdit::keyPressEvent(event);
  }

  void focusOutEvent(QFocusEvent* event) override {
    // Switching to another program or opening a popup, such as the box's own menu, leaves a
    // half-typed number alone.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) Settle();
    QLineEdit::focusOutEvent(event);
  }

  int low_;
  int high_;
};

// The widgets come without a parent, and get one when Group adds the row to the layout of its box.
// The stretch at the end keeps them to the left.
QLayout* Row(std::initializer_list<QWidget*> widgets, int indent = 0) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(FormPixels(indent), 0, 0, 0);
  for (QWidget* widget : widgets) row->addWidget(widget);
  row->addStretch();
  return row;
}

QGroupBox* Group(const QString& title, std::initializer_list<QLayout*> rows) {
  auto* group = new QGroupBox(title);
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(QMargins(18, 12, 18, 14) * FormScale());
  layout->setSpacing(FormPixels(10));
  for (QLayout* row : rows) layout->addLayout(row);
  return group;
}

Feedback FeedbackOf(bool picture, bool animation) {
  if (picture) return animation ? Feedback::AnimationAndPicture : Feedback::Picture;
  return animation ? Feedback::Animation : Feedback::None;
}

// Changes `settings` when it is accepted; only the default kind follows its list at once.
class OptionsDialog final : public QDialog {
 public:
  OptionsDialog(QWidget* parent, UserSettings& settings)
      : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), settings_(settings) {
    setObjectName("frmOption");
    setWindowTitle("Thay đổi các lựa chọn");
    auto* heading = new QLabel(windowTitle());
    heading->setProperty("heading", true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins(28, 18, 28, 22) * FormScale());
    layout->setSpacing(FormPixels(12));
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addWidget(LessonGroup());
    layout->addWidget(PresentationGroup());
    layout->addLayout(Buttons());
  }

 private:
  QGroupBox* LessonGroup() {
    auto* kind = MakeControl<QComboBox>("Combo1");
    kind->addItem("Học sinh", 1);
    kind->addItem("Giáo viên", 2);
    kind->setCurrentIndex(kind->findData(settings_.DefaultItemKind));
    // Connected last, because adding the first item to an empty list already makes it current. An
    // earlier connection would write 1 into the setting before findData had read it.
    connect(kind, &QComboBox::currentIndexChanged, this,
            [this, kind] { settings_.DefaultItemKind = kind->currentData().toInt(); });
    minutes_ = new NumberBox("TxtTime", settings_.DefaultItemMinutes, 10, 60);
    details_ = Check("ImgCheck(4)", "Hiện thông tin chi tiết của các nội dung bài giảng", settings_.ShowItemDetails);
    // The two radio buttons exclude each other because they share the group box as parent, so only
    // this one is kept. If it is off, TakeSettings stores kListByKind.
    plain_list_ = Check<QRadioButton>("ImgCheckTomau(0)", "Kiểu đơn giản", settings_.ListColouring == kPlainList);
    auto* by_kind = Check<QRadioButton>("ImgCheckTomau(1)", "Theo kiểu nội dung (giáo viên / học sinh)",
                                        settings_.ListColouring == kListByKind);
    return Group(
        "Thiết lập bài giảng",
        {Row({new QLabel("Kiểu mặc định cho các nội dung bài giảng"), kind}),
         Row({new QLabel("Thời gian mặc định cho một nội dung"), minutes_, new QLabel("phút")}), Row({details_}),
         Row({new QLabel("Tô màu màn hình nội dung bài giảng:")}), Row({plain_list_}, 28), Row({by_kind}, 28)});
  }

  QGroupBox* PresentationGroup() {
    const Feedback style = settings_.FeedbackStyle;
    // The one feedback style is shown as two independent check boxes, and FeedbackOf joins them
    // again on accepting.
    const bool both = style == Feedback::AnimationAndPicture;
    reward_ = Check("ImgCheck(0)", "Thưởng mỗi khi đạt thêm", settings_.ShowReward);
    reward_points_ = new NumberBox("txtDT", settings_.RewardPoints, 10, 100);
    // The signal reports only later changes, so the state at the start is set by hand.
    reward_points_->setEnabled(settings_.ShowReward);
    connect(reward_, &QCheckBox::toggled, reward_points_, &QWidget::setEnabled);
    solution_ = Check("ImgCheck(1)", "Hiện đáp án đúng", settings_.ShowSolution);
    picture_ = Check("ImgCheck(2)", "Hiện thông báo đúng / sai", both || style == Feedback::Picture);
    animation_ = Check("ImgCheck(3)", "Hiện biểu tượng đúng / sai", both || style == Feedback::Animation);
    // The box shows one more than is stored, and TakeSettings takes it off again: a limit of 9
    // appears as 10. The range of 5 to 100 thus stores 4 to 99.
    problems_ = new NumberBox("txtBai", settings_.ProblemLimit + 1, 5, 100);
    return Group("Trình diễn bài giảng",
                 {Row({reward_, reward_points_, new QLabel("điểm")}), Row({solution_}), Row({picture_}),
                  Row({animation_}), Row({new QLabel("Đổi dạng bài sau khi làm"), problems_, new QLabel("bài")})});
  }

  QLayout* Buttons() {
    auto* accept = Control<QPushButton>("btnChapNhan", "Chấp nhận");
    auto* cancel = Control<QPushButton>("btnBoqua", "Bỏ qua");
    accept->setDefault(true);
    connect(accept, &QPushButton::clicked, this, &OptionsDialog::TakeSettings);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return MakeButtonRow({accept, cancel});
  }

  // A click leaves the focus in its box, so that accepting still sees what was typed there.
  template <typename T>
  static T* Control(const QString& name, const QString& text) {
    T* control = MakeControl<T>(name, text);
    control->setFocusPolicy(Qt::TabFocus);
    return control;
  }

  template <typename T = QCheckBox>
  T* Check(const QString& name, const QString& text, bool on) {
    T* check = Control<T>(name, text);
    check->setChecked(on);
    // The boxes are looked up when the click comes, not now: the checks of LessonGroup are made
    // before reward_points_ and problems_ have been set. Using `clicked` also means that a change
    // made by the program settles nothing.
    connect(check, &T::clicked, this, [this] {
      reward_points_->Settle();
      problems_->SettleFrom(kFewestProblemsWhileEditing);
      minutes_->Settle();
    });
    return check;
  }

  // A number out of range is corrected and accepted at once: 7 minutes are stored as 10. A text
  // that is no number is replaced by the lowest value and the form stays open, so that the user
  // sees the replacement before accepting again. The boxes after it are then not settled until the
  // next try.
  void TakeSettings() {
    if (!problems_->Settle() || !reward_points_->Settle() || !minutes_->Settle()) return;
    settings_.ShowReward = reward_->isChecked();
    settings_.RewardPoints = reward_points_->Value();
    settings_.ShowSolution = solution_->isChecked();
    settings_.FeedbackStyle = FeedbackOf(picture_->isChecked(), animation_->isChecked());
    settings_.ProblemLimit = problems_->Value() - 1;
    settings_.DefaultItemMinutes = minutes_->Value();
    settings_.ListColouring = plain_list_->isChecked() ? kPlainList : kListByKind;
    settings_.ShowItemDetails = details_->isChecked();
    accept();
  }

  UserSettings& settings_;
  NumberBox* minutes_;
  NumberBox* reward_points_;
  NumberBox* problems_;
  QCheckBox* details_;
  QCheckBox* reward_;
  QCheckBox* solution_;
  QCheckBox* picture_;
  QCheckBox* animation_;
  QRadioButton* plain_list_;
};

}  // namespace

void ShowOptions(Classroom& classroom) {
  UserSettings& settings = classroom.Context.Settings;
  const QString path = SettingsPath(classroom.Context.AppDir);
  settings = LoadSettings(path);
  // Cancelling skips the save. A default kind picked before that stays in the shared settings
  // until they are next read from the file.
  if (OptionsDialog(&classroom.Display, settings).exec() != QDialog::Accepted) return;
  if (const Result<> saved = SaveSettings(path, settings); !saved) {
    ShowNotice(classroom.Display, saved.Reason());
    classroom.Display.ExitProgram();
  }
}

}  // namespace quorvia
