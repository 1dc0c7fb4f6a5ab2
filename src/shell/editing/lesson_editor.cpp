/*
 * Shows the open lesson as two text boxes, a row of commands and a list of items, and edits that
 * lesson in place. A command that changes the items first takes the typed texts into the lesson,
 * then changes the items, writes the lesson and refills the list. Typed texts alone are marked as
 * unwritten and reach the file with the next write, when the program ends or after the editor
 * closes. While it lives, the editor also replaces the screen's MayExit handler.
 */
#include "shell/editing/lesson_editor.h"

#include "catalogue/catalogue_logic.h"
#include "catalogue/picker/catalogue_picker.h"
#include "core/files/file_io.h"
#include "lessons/lesson_file.h"
#include "platform/form_controls.h"
#include "platform/forms.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "services/windows/button.h"
#include "shell/editing/lesson_information_window.h"
#include "shell/lesson_dialogs.h"
#include "shell/lesson_player.h"
#include "shell/list_view.h"
#include "shell/shell_window.h"

namespace quorvia {
namespace {

constexpr int kBackground = 1;
constexpr QRectF kTitleMovie{3900, 60, 4200, 820};
constexpr QRectF kCompany{4200, 2570, 3600, 375};
constexpr QRectF kBoard{1000, 920, 10000, 7980};
constexpr QRectF kBackButton{90, 8000, 840, 840};

constexpr QRectF kTitleBox{3150, 1270, 6400, 460};
constexpr QRectF kDescriptionBox{3150, 1810, 6400, 690};
constexpr QRectF kInformationButton{9720, 1450, 860, 860};
constexpr double kBoxLabelLeft = 1450;
constexpr double kBoxPoints = 12;
// The frame of a box and the margins inside it, in twips, so that they scale with its letters: a box holds its text
// in the same lines at every scale of the desktop.
constexpr double kBoxBorder = 25;
constexpr double kBoxPadding = 50;
constexpr double kTitleIndent = 67;
constexpr double kDescriptionMargin = 33;

constexpr double kCommandTop = 3030;
constexpr double kCommandSize = 860;
// Relative to the corner of the command: its middle is -260 + 690 = 430, half the command's width
// of 860.
constexpr QRectF kCaptionUnderCommand{-260, 870, 1380, 320};
constexpr TextStyle kCaptionStyle{12, colour::kHeading, Face::Friendly};

constexpr QRectF kList{1300, 4300, 9400, 4280};
constexpr QColor kListGround{65, 133, 86};
constexpr double kListPoints = 11.5;

class LessonEditor final : public ShellWindow {
 public:
  LessonEditor(Classroom& classroom, const ActionCatalogue& catalogue, OpenLesson& open)
      : ShellWindow(classroom, "frmEditMathFile", kBackground),
        open_(open),
        items_(open.CurrentLesson.Items),
        picker_task_{catalogue, open.CurrentLesson, open.LessonPath} {
    // The order matters: the decoration goes on the stage first, so that it lies under the
    // controls, and FillList needs the buttons and the list that AddCommands and AddList set.
    Decorate();
    AddLessonTexts();
    AddCommands();
    AddList();
    AddBackButton(kBackButton);
    ShowLessonTexts();
    FillList(0);
    // What was typed into the boxes is written, or asked about with what could not be written, before the program
    // ends.
    Display().MayExit = [this, ask = ending_question_] {
      if (TakeLessonTexts()) WriteOpenLesson(&Display(), open_);
      // Without an earlier question, the program may end.
      return !ask || ask();
    };
  }

  // The handler set by the constructor points to this editor, so it must not outlive it.
  ~LessonEditor() override { Display().MayExit = ending_question_; }

  // The title and the description typed into the boxes go into the lesson before anything writes it, and when the
  // editor closes. True when they changed it.
  bool TakeLessonTexts() {
    LessonHeader& lesson = open_.CurrentLesson;
    // The information window would refuse an empty title.
    const QString title = title_->Text().isEmpty() ? lesson.Title : title_->Text();
    // An emptied title box counts as no change of title. The flag set below is what makes
    // ShowLessonEditor write the texts if no command has done so by then.
    const bool changed = lesson.Title != title || lesson.Description != description_->Text();
    if (changed) open_.HasUnwrittenChanges = true;
    lesson.Title = title;
    lesson.Description = description_->Text();
    return changed;
  }

 private:
  void Decorate() {
    AddLogo("swfCompany1");
    AddDecoration("swfTitle", "Tavirel.swf", kTitleMovie);
    AddStars("star.swf",
             {{670, 1500}, {670, 3700}, {670, 6100}, {11330, 1600}, {11330, 3600}, {11330, 5700}, {11330, 7900}});
    Stage().Add<PictureItem>("Anh/picbang0", kBoard, PictureItem::Fit::Stretch);
    AddDecoration("swfCompany", "congty.swf", kCompany);
  }

  void AddLessonTexts() {
    for (const auto& [label, box] : {std::pair("Tên bài học:", kTitleBox), std::pair("Mô tả ngắn:", kDescriptionBox)}) {
      Stage().Add<Label>(label, TextStyle{14, colour::kGold, Face::Friendly},
                         QRectF(kBoxLabelLeft, box.top(), box.left() - kBoxLabelLeft, kTitleBox.height()),
                         Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The window owns the boxes; they get their place and style in viewportEvent, at a resize.
    title_->setParent(this);
    description_->setParent(this);
    Named("ImgEditInfor", Stage().Add<Button>(
                              "ImgEditInfor.swf", kInformationButton, tool_tip_, "Sửa thông tin bài giảng",
                              [this] { EditInformation(); }, ToolTip::Side::Below));
  }

  void AddCommands() {
    const auto add = [this](int index, double left, const QString& caption, const QString& tip,
                            std::function<void()> click) {
      const QRectF area(left, kCommandTop, kCommandSize, kCommandSize);
      Stage().Add<Label>(caption, kCaptionStyle, kCaptionUnderCommand.translated(area.topLeft()));
      return &Named(QString("ImgNut(%1)").arg(index),
                    Stage().Add<Button>(QString("ImgNut%1.swf").arg(index), area, tool_tip_, tip, std::move(click)));
    };
    add(0, 1910, "Thêm", "Thêm mới bài học", [this] { AddItems(); });
    // These five work on the marked item, so FillList disables them while the lesson is empty.
    // Adding stays possible.
    item_commands_ = {
        add(1, 3390, "Xoá", "Xoá bài học đang chọn", [this] { DeleteItem(); }),
        add(2, 4860, "Sửa", "Sửa bài học", [this] { ChangeItem(); }),
        add(3, 6320, "Lên", "Chuyển bài học lên trên", [this] { MoveItem(-1); }),
        add(4, 7740, "Xuống", "Chuyển bài học xuống dưới", [this] { MoveItem(1); }),
        add(5, 9180, "Xem thử", "Trình chiếu bài học đang chọn", [this] { PreviewItem(); }),
    };
  }

  void AddList() {
    const std::vector<ListView::Column> columns = {
        {"Thứ tự", 1100}, {"Nội dung bài học"}, {"Thời gian", 1500}, {"Kiểu", 800, Qt::AlignHCenter}};
    list_ = &Named("lsvActivity", Stage().Add<ListView>(kList, columns, kListGround, kListPoints));
    list_->OnActivate = [this](int, ListView::Gesture) { ChangeItem(); };
  }

  // The text boxes are widgets that lie over the stage, for the sake of the teacher's input method.
  bool viewportEvent(QEvent* event) override {
    // The base class goes first, because Pixels and PlaceBox read the transform as it stands after
    // the event.
    const bool handled = ShellWindow::viewportEvent(event);
    if (event->type() == QEvent::Resize) {
      PlaceBox(*title_, kTitleBox, QString("padding: %1px %2px;").arg(Pixels(kBoxPadding)).arg(Pixels(kTitleIndent)));
      PlaceBox(*description_, kDescriptionBox, QString("padding-left: %1px;").arg(Pixels(kBoxPadding)));
      description_->document()->setDocumentMargin(Pixels(kDescriptionMargin));
    }
    return handled;
  }

  // The transform holds the pixels per twip. At 0.08 a border of 25 twips is 2 pixels; at 0.01 it
  // would round to 0, and the minimum of 1 keeps it visible.
  int Pixels(double twips) const { return std::max(1, qRound(twips * transform().m11())); }

  void PlaceBox(QWidget& box, const QRectF& area, const QString& padding) {
    box.setStyleSheet(QString("font-size: %1px; border-width: %2px; %3")
                          .arg(Pixels(kBoxPoints * kTwipsPerPoint))
                          .arg(Pixels(kBoxBorder))
                          .arg(padding));
    box.setGeometry(mapFromScene(area).boundingRect());
  }

  void OnKey(const QKeyEvent& event) override {
    // Keys meant for a text box must not act on the list as well.
    if (!title_->hasFocus() && !description_->hasFocus()) list_->HandleKey(event);
  }

  void ShowLessonTexts() {
    title_->setText(open_.CurrentLesson.Title);
    // A title longer than its box then shows its beginning.
    title_->setCursorPosition(0);
    description_->setPlainText(open_.CurrentLesson.Description);
  }

  void FillList(int marked) {
    std::vector<ListView::Row> rows;
    for (const LessonItem& item : items_) {
      // The size is read before the row is added, so the numbers run from 1.
      rows.push_back({{QString::number(rows.size() + 1), item.ID + " - " + item.Name,
                       QString("%1 phút").arg(item.Minutes), item.IsTeacherLed() ? "GV" : "HS"}});
    }
    // `marked` can be -1: after the first item is deleted, or when nothing was added to an empty
    // lesson.
    list_->SetRows(std::move(rows), marked);
    for (Button* command : item_commands_) command->SetEnabled(!items_.empty());
  }

  bool MayWrite() {
    // Asked before an item is removed or moved, so that a refusal leaves the lesson's items as
    // they were.
    if (!IsReadOnlyFile(open_.LessonPath)) return true;
    ShowMessage(&Display(), kReadOnlyFileMessage, MessageIcon::None, "Thông báo");
    return false;
  }

  void AddItems() {
    TakeLessonTexts();
    // The list is refilled with its last row marked, whether or not something was added.
    if (AddLessonItems(&Display(), picker_task_, classroom_.Context.Settings)) WriteOpenLesson(&Display(), open_);
    FillList(static_cast<int>(items_.size()) - 1);
  }

  void DeleteItem() {
    TakeLessonTexts();
    // The teacher is not asked to confirm when the file is read-only.
    if (!MayWrite() || !AskYesNo(&Display(), "Bạn có muốn xoá nội dung học hiện thời?", MessageIcon::Information))
      return;
    items_.erase(items_.begin() + list_->Marked());
    WriteOpenLesson(&Display(), open_);
    // The list still holds the old mark here, so the row above the deleted one becomes marked:
    // deleting index 3 marks index 2.
    FillList(list_->Marked() - 1);
  }

  void ChangeItem() {
    TakeLessonTexts();
    const int item = list_->Marked();
    // The change window works on the catalogue entry of the item, so an item whose ID the
    // catalogue lacks cannot be changed.
    const std::optional<int> entry = FindEntry(picker_task_.Catalogue, items_[item].ID);
    if (!entry) {
      return ShowMessage(&Display(),
                         "Nội dung này chưa tồn tại trong danh sách nội dung sẵn có nên không thể thực hiện chức năng "
                         "chỉnh sửa!");
    }
    if (ChangeLessonItem(&Display(), picker_task_, item, *entry)) WriteOpenLesson(&Display(), open_);
    FillList(item);
  }

  void MoveItem(int step) {
    TakeLessonTexts();
    const int target = list_->Marked() + step;
    // MayWrite comes first, so a read-only file is reported even at the ends of the list. With
    // five items, moving index 4 down gives target 5 and nothing happens.
    if (!MayWrite() || target < 0 || target >= std::ssize(items_)) return;
    std::swap(items_[list_->Marked()], items_[target]);
    WriteOpenLesson(&Display(), open_);
    // The mark follows the moved item, so repeated clicks carry it further.
    FillList(target);
  }

  void PreviewItem() {
    const LessonItem& item = items_[list_->Marked()];
    PlayLessonItem(classroom_, item, item.Grade);
  }

  void EditInformation() {
    // Without this, ShowLessonTexts below would overwrite what was typed with the lesson's older
    // texts.
    TakeLessonTexts();
    EditLessonInformation(classroom_, open_);
    ShowLessonTexts();
  }

  // Initialised before the constructor body runs, and so before MayExit is replaced there.
  std::function<bool()> ending_question_ = Display().MayExit;  // the main window's
  OpenLesson& open_;
  std::vector<LessonItem>& items_;
  const PickerTask picker_task_;
  StoredLine* title_ = MakeControl<StoredLine>("txtMota(0)", LessonHeader::kTextWidth);
  StoredParagraph* description_ = MakeControl<StoredParagraph>("txtMota(1)", LessonHeader::kTextWidth);
  std::vector<Button*> item_commands_;  // those that need an item
  ListView* list_;
};

}  // namespace

void ShowLessonEditor(Classroom& classroom, const ActionCatalogue& catalogue, OpenLesson& open) {
  LessonEditor editor(classroom, catalogue, open);
  editor.Exec();
  // Picks up what was typed since the last command. The result can be ignored, as a change also
  // sets HasUnwrittenChanges.
  editor.TakeLessonTexts();
  // When the program ends, the teacher has been asked already.
  if (open.HasUnwrittenChanges && !classroom.Display.IsExiting()) WriteOpenLesson(&classroom.Display, open);
}

}  // namespace quorvia
