/*
 * Runs the modal dialog in which catalogue entries are added to a lesson or one lesson item is
 * changed. An entry visited in the browser reaches ShowEntry, which makes it current and fills the
 * detail boxes; Choose then checks them and SaveLessonItem copies them into the lesson in memory.
 * The pointer edited_ tells the two modes apart: adding keeps the dialog open for further picks,
 * changing closes it after a save. Both entry functions return whether an item was saved.
 */
#include "catalogue/picker/catalogue_picker.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "catalogue/picker/catalogue_browser.h"
#include "core/files/file_io.h"
#include "core/number_text.h"
#include "lessons/lesson_file.h"
#include "platform/form_controls.h"
#include "platform/forms.h"

namespace quorvia {
namespace {

constexpr QSize kLeastSize{970, 670};
constexpr double kShareOfScreen = 0.85;
constexpr int kPupilByDefault = 1;
constexpr int kMostMinutes = std::numeric_limits<qint16>::max();

class ActionPicker final : public QDialog {
 public:
  ActionPicker(QWidget* parent, const PickerTask& task) : QDialog(parent), task_(task) {
    setObjectName("frmAddEditActions");
    const QSize least = FormSize(kLeastSize);
    // The least size is enlarged in proportion to fit 85% of the screen, then held between itself
    // and the screen, which has the last word. Taking 970 by 670 as the least, 1920 by 1040
    // available gives 1279 by 884, while 1024 by 600 gives 970 by 600.
    resize(least.scaled(screen()->availableSize() * kShareOfScreen, Qt::KeepAspectRatio)
               .expandedTo(least)
               .boundedTo(screen()->availableSize()));
    fault_->setStyleSheet("color: #C0392B; font-weight: bold");
    fault_->hide();
    choose_->setDefault(true);

    auto* foot = new QHBoxLayout;
    foot->addWidget(fault_);
    foot->addLayout(MakeButtonRow({choose_, MakeCommandButton("cmdDongY", "Đóng", [this] { reject(); })}));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addWidget(LayOutDetails());
    layout->addLayout(foot);
  }

  bool AddItems(const LessonItem& proposal) {
    setWindowTitle("Thêm mới nội dung");
    ShowDetails(proposal);
    SetItemDetailsEnabled(false);
    // The dialog's result is ignored because closing it is the normal end of adding, even after
    // items were saved.
    exec();
    return items_changed_;
  }

  bool ChangeItem(int item, int entry) {
    setWindowTitle("Cập nhật nội dung");
    choose_->setText("Cập nhật");
    // The pointer stays valid because items are appended only when edited_ is null; growing the
    // list could move them.
    edited_ = &task_.Lesson.Items.at(item);
    entry_at_opening_ = entry_ = entry;
    ShowDetails(*edited_);
    guidance_->setText(GroupedNumbers(Entry().Path.trimmed()));
    exec();
    return items_changed_;
  }

 private:
  QGroupBox* LayOutDetails() {
    guidance_->setTextFormat(Qt::PlainText);
    guidance_->setWordWrap(true);
    minutes_->setAlignment(Qt::AlignCenter);
    minutes_->setFixedWidth(FormPixels(72));

    auto* plan = new QHBoxLayout;
    plan->addWidget(minutes_);
    plan->addWidget(new QLabel("phút"));
    plan->addSpacing(FormPixels(48));
    plan->addWidget(new QLabel("Kiểu:"));
    plan->addWidget(for_pupil_);
    plan->addWidget(for_teacher_);
    plan->addStretch();

    auto* grid = new QGridLayout(details_);
    grid->addWidget(new QLabel("Tên hoạt động:"), 0, 0);
    grid->addWidget(title_, 0, 1);
    grid->addWidget(new QLabel("Mô tả ngắn:"), 0, 2);
    grid->addWidget(description_, 0, 3);
    grid->addWidget(new QLabel("Đường dẫn:"), 1, 0);
    grid->addWidget(guidance_, 1, 1, 1, 3);
    grid->addWidget(new QLabel("Thời gian"), 2, 0);
    grid->addLayout(plan, 2, 1, 1, 3);
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(3, 5);
    grid->setRowMinimumHeight(0, FormPixels(78));
    return details_;
  }

  // Only now has the tree the size in which the entry is to be centred.
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored, and must not scroll the tree back.
    if (edited_ && !event->spontaneous()) browser_->Reveal(entry_at_opening_);
  }

  const CatalogueRecord& Entry() const { return task_.Catalogue.at(entry_); }

  void ShowDetails(const LessonItem& item) {
    title_->setPlainText(item.Name);
    description_->setPlainText(item.Description);
    minutes_->setText(QString::number(item.Minutes));
    (item.IsTeacherLed() ? for_teacher_ : for_pupil_)->setChecked(true);
  }

  void SetItemDetailsEnabled(bool on) {
    // Focus moves first, because Qt would pass it to some other control once the one holding it is
    // disabled.
    if (!on) browser_->setFocus();
    details_->setEnabled(on);
    choose_->setEnabled(on);
  }

  // Name and description are overwritten, including anything typed there, while minutes and kind
  // stay, so they carry over from one added item to the next.
  void ShowEntry(int entry) {
    entry_ = entry;
    guidance_->setText(GroupedNumbers(Entry().Path.trimmed()));
    // What the boxes show goes into the lesson, so their numbers are grouped with a blank that its file holds.
    title_->setPlainText(GroupedNumbers(Entry().Name.trimmed(), kStoredGroupSeparator));
    description_->setPlainText(GroupedNumbers(Entry().Notes.trimmed(), kStoredGroupSeparator));
    SetItemDetailsEnabled(true);
  }

  // Empty when the pick is sound.
  QString Fault() const {
    if (title_->Text().isEmpty()) return "Chưa chọn tên hành động!";
    const QString minutes = minutes_->text();
    if (minutes.trimmed().isEmpty()) return "Chưa nhập thời gian!";
    // The range is tested as a double because toInt gives 0 on overflow: "99999999999" would pass
    // as 0, but is refused here as more than 32767. SaveLessonItem relies on this when it calls
    // toInt.
    if (!IsNaturalNumber(minutes) || minutes.toDouble() > kMostMinutes)
      return "Thời gian không phải là một số tự nhiên";
    // The edited item is left out, or it would count as its own twin. IDs are compared trimmed
    // because they are stored trimmed.
    const auto is_twin = [this](const LessonItem& item) { return &item != edited_ && item.ID == Entry().ID.trimmed(); };
    if (std::ranges::any_of(task_.Lesson.Items, is_twin)) return "Nội dung này đã tồn tại, bạn hãy chọn nội dung khác!";
    return {};
  }

  void Choose() {
    // Tested at each press, before the lesson is touched, since the file may become read-only
    // while the dialog is open.
    if (IsReadOnlyFile(task_.LessonPath))
      return ShowMessage(this, kReadOnlyFileMessage, MessageIcon::None, "Thông báo");
    fault_->setText(Fault());
    fault_->setVisible(!fault_->text().isEmpty());
    if (!fault_->text().isEmpty()) return;

    if (edited_) {
      SaveLessonItem(*edited_);
      return accept();
    }
    if (task_.Lesson.Items.size() < LessonHeader::kMostItems) {
      SaveLessonItem(task_.Lesson.Items.emplace_back());
    } else {
      ShowMessage(this, "Bạn chỉ được chọn không quá 100 nội dung bài học.");
    }
    // The details stay locked until an entry is visited again. Clicking the row that is still
    // current is enough, as the browser reports that too.
    SetItemDetailsEnabled(false);
  }

  void SaveLessonItem(LessonItem& item) {
    // An item changed without a new pick keeps the ID, code and grade it had in the lesson. When
    // adding, the opening entry is 0, which the browser never reports, so these fields are always
    // copied.
    if (entry_ != entry_at_opening_) {
      item.ID = Entry().ID.trimmed();
      item.ActionCode = Entry().ActionID.trimmed();
      item.Grade = Entry().L;
    }
    item.Name = title_->Text();
    item.Description = description_->Text();
    item.Minutes = minutes_->text().toInt();
    item.Kind = for_teacher_->isChecked() ? LessonItem::kTeacherLed : LessonItem::kPupilPractice;
    items_changed_ = true;
  }

  // Must stay declared above browser_, whose initialiser reads the catalogue through it. It is a
  // reference, so the caller's task has to outlive the dialog.
  const PickerTask& task_;
  LessonItem* edited_ = nullptr;  // none while items are being added
  int entry_at_opening_ = 0;
  int entry_ = 0;
  bool items_changed_ = false;

  // ShowEntry uses controls declared further down, so the browser must not report an entry while
  // it is being constructed.
  CatalogueBrowser* browser_ = new CatalogueBrowser(task_.Catalogue, [this](int entry) { ShowEntry(entry); });
  QGroupBox* details_ = MakeControl<QGroupBox>("Frame1", "Thông tin chủ đề:");
  StoredParagraph* title_ = MakeControl<StoredParagraph>("txtTenBaiHoc", LessonHeader::kTextWidth);
  StoredParagraph* description_ = MakeControl<StoredParagraph>("txtMoTaNgan", LessonHeader::kTextWidth);
  QLabel* guidance_ = MakeControl<QLabel>("lblMota");
  QLineEdit* minutes_ = MakeControl<QLineEdit>("txtThoiGian");
  QRadioButton* for_pupil_ = MakeControl<QRadioButton>("optKieu(0)", "Học sinh");
  QRadioButton* for_teacher_ = MakeControl<QRadioButton>("optKieu(1)", "Giáo viên");
  QLabel* fault_ = MakeControl<QLabel>("lblLoi");
  QPushButton* choose_ = MakeCommandButton("cmdChon", "Chọn", [this] { Choose(); });
};

}  // namespace

bool AddLessonItems(QWidget* parent, const PickerTask& task, const UserSettings& defaults) {
  // Any setting other than 1 proposes a teacher-led item. The proposal only fills the boxes and is
  // not itself added to the lesson.
  const int kind = defaults.DefaultItemKind == kPupilByDefault ? LessonItem::kPupilPractice : LessonItem::kTeacherLed;
  return ActionPicker(parent, task).AddItems({.Minutes = defaults.DefaultItemMinutes, .Kind = kind});
}

// The two numbers index different lists: item the lesson's items, entry the catalogue. One out of
// range makes at() throw.
bool ChangeLessonItem(QWidget* parent, const PickerTask& task, int item, int entry) {
  return ActionPicker(parent, task).ChangeItem(item, entry);
}

}  // namespace quorvia
