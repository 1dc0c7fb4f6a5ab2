/*
 * Shows the open lesson's title, description and file name, and carries out the commands that
 * make, open, save, edit and play it. The buttons and the stored callbacks lead to private methods
 * that work on one shared OpenLesson, lesson_; after a change of lesson, ShowLesson brings the
 * texts and the enabled buttons back in line with it. Changes that could not be written stay
 * marked in lesson_, and the teacher is asked about them before another lesson is opened or the
 * program ends. A lesson handed over from outside waits until this window is free. Slow work, such
 * as reading the catalogue, starts after the first paint.
 */
#include "shell/home_window.h"

#include <QApplication>
#include <QDir>

#include "core/files/file_io.h"
#include "lessons/lesson_file.h"
#include "platform/forms.h"
#include "platform/media/start_renderings.h"
#include "platform/stage/backdrop_store.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "platform/stage/shapes.h"
#include "services/frame/scenery.h"
#include "services/windows/button.h"
#include "shell/editing/lesson_editor.h"
#include "shell/editing/new_lesson_window.h"
#include "shell/lesson_dialogs.h"
#include "shell/lesson_player.h"
#include "shell/options_window.h"

namespace quorvia {
namespace {

constexpr int kBackground = 0;
constexpr QRectF kBanner{2380, 640, 6000, 960};
constexpr QRectF kBoard{1380, 1800, 8000, 4580};
constexpr QRectF kMouse{7680, 3960, 1215, 1335};
constexpr QRectF kMascot{9750, 5550, 1900, 1900};
constexpr QRectF kOptionsButton{380, 7620, 1080, 1080};

constexpr QRectF kTitle{1800, 2480, 7160, 900};
constexpr QRectF kDescription{3230, 3860, 4300, 1170};  // clear of the mouse and its flower
constexpr QRectF kFileName{1800, 5520, 7160, 480};
constexpr double kHeadingHeight = 400;
constexpr TextStyle kHeadingStyle{15, colour::kGold, Face::Friendly};

constexpr double kCommandTop = 6630;
constexpr double kCommandSize = 1215;
// Relative to the command's top left corner: 60 wider than the command on either side (1215 + 2 ×
// 60 = 1335) and starting 75 below it (1290 - 1215). For the command at 1980 the caption runs from
// 1920 to 3255, and the next one begins at 3330.
constexpr QRectF kCaptionUnderCommand{-60, 1290, 1335, 400};

constexpr auto kLessonFilter = "Bài giảng Toán (*.math)";

}  // namespace

// The texts and commands must exist before ShowLesson, which uses the pointers to them that are
// stored on the way. MayExit comes last, when the window can answer it.
HomeWindow::HomeWindow(Classroom& classroom) : ShellWindow(classroom, "frmMainBaiGiang", kBackground) {
  Decorate();
  AddLessonTexts();
  AddCommands();
  ShowLesson();
  Display().MayExit = [this] { return MayEnd(); };
}

// The callback holds this window's address, so it must not stay in the display once the window is
// gone.
HomeWindow::~HomeWindow() { Display().MayExit = nullptr; }

void HomeWindow::Prepare(Screen& screen) {
  // Matched by StartRenderings::End() after the first paint.
  StartRenderings::Begin(BackdropStore::UsualFolder());
  screen.PrepareBackdrop(BackgroundPicture(screen, kBackground));
}

void HomeWindow::Decorate() {
  AddLogo("swfCompany");
  AddStars("star.swf", {{750, 1700},
                        {1800, 1200},
                        {700, 3500},
                        {8950, 1150},
                        {10300, 1700},
                        {11300, 2700},
                        {10150, 3900},
                        {750, 6500},
                        {9700, 8150},
                        {11200, 8000}});
  // A radius of half the height, 960 / 2 = 480, rounds the ends of the banner fully.
  Item& banner = Stage().Add<Plate>(kBanner, colour::kWhite, kBanner.height() / 2);
  banner.Add<Label>("Bài giảng Toán tiểu học", TextStyle{24, colour::kInk, Face::Friendly}, banner.Rect());
  Stage().Add<PictureItem>("Anh/picbang0", kBoard, PictureItem::Fit::Stretch);
  Named("Image2", Stage().Add<PictureItem>("Anh/picAnimal0", kMascot));
  AddDecoration("swfGame", "Chuot hoa.swf", kMouse);
}

void HomeWindow::AddLessonTexts() {
  const auto add = [this](const QString& name, const QString& heading, const QRectF& area, const TextStyle& style) {
    // The heading lies directly above its text: for the title it starts at 2480 - 400 = 2080.
    Stage().Add<Label>(heading, kHeadingStyle,
                       QRectF(area.left(), area.top() - kHeadingHeight, area.width(), kHeadingHeight));
    // The 32 dots stand in for the text while no lesson is open, since ShowLesson then returns
    // before it sets the labels.
    return &Named(name, Stage().Add<Label>(QString(32, u'.'), style, area));
  };
  title_ = add("lblTenBaiHoc", "Tên bài học:", kTitle, {24, colour::kWhite, Face::Friendly});
  description_ = add("lblMoTaNgan", "Mô tả ngắn", kDescription, {15, colour::kWhite, Face::Friendly, false});
  file_name_ = add("lblTenFile", "Tên tệp bài giảng", kFileName, {15, colour::kWhite, Face::Friendly, false});
}

void HomeWindow::AddCommands() {
  const auto add = [this](const QString& name, double left, const QString& caption, const QString& tip,
                          std::function<void()> click) {
    const QRectF area(left, kCommandTop, kCommandSize, kCommandSize);
    Item& plate = Stage().Add<Plate>(kCaptionUnderCommand.translated(area.topLeft()), colour::kCream,
                                     kCaptionUnderCommand.height() / 2);
    plate.Add<Label>(caption, TextStyle{11, colour::kInk, Face::Friendly}, plate.Rect());
    // The name also gives the movie's file: "btnNew" is drawn from "btnNew.swf".
    return &Named(name, Stage().Add<Button>(name + ".swf", area, tool_tip_, tip, std::move(click)));
  };
  add("btnNew", 1980, "Tạo mới", "Tạo mới file bài giảng", [this] { NewLesson(); });
  add("btnOpen", 3390, "Mở", "Mở file bài giảng", [this] { ChooseLessonToOpen(); });
  // The pointers to these three buttons are kept because ShowLesson enables and disables them; the
  // other commands stay available.
  save_ = add("btnSave", 4800, "Lưu", "Lưu file với tên khác", [this] { ChooseNameToSave(); });
  edit_ = add("btnEdit", 6180, "Soạn thảo", "Soạn thảo file bài giảng", [this] { EditLesson(); });
  play_ = add("btnPlay", 7560, "Giảng bài", "Giảng bài", [this] { PlayLesson(); });
  Named("Image1", Stage().Add<Button>(
                      "imgOption.swf", kOptionsButton, tool_tip_, "Các lựa chọn", [this] { ShowOptions(classroom_); },
                      ToolTip::Side::Above, ToolTip::Edge::Left));
}

// The catalogue is wanted only when a lesson is made or edited, so it is read once the window shows, or before that
// when it is wanted sooner.
const ActionCatalogue& HomeWindow::Catalogue() {
  if (!catalogue_read_) ReadCatalogue();
  return catalogue_;
}

void HomeWindow::ReadCatalogue() {
  // Set before reading, so that a failed read is reported once. Catalogue() then gives the default
  // catalogue from that point on and does not try again.
  catalogue_read_ = true;
  QString warning;
  Result<ActionCatalogue> read = ReadCatalogueFile(QDir(classroom_.Context.AppDir).filePath(kCatalogueFile), &warning);
  if (!read) return ShowMessage(&Display(), read.Reason());
  catalogue_ = std::move(*read);
  // A warning accompanies a successful read, so the catalogue is kept and the message is only
  // shown in addition.
  if (!warning.isEmpty()) ShowMessage(&Display(), warning);
}

void HomeWindow::ShowLesson() {
  const bool is_open = lesson_.LessonAccess != Access::None;
  save_->SetEnabled(is_open);
  // Editing needs full access, while any access at all is enough to save under another name or to
  // play.
  edit_->SetEnabled(lesson_.LessonAccess == Access::Full);
  play_->SetEnabled(is_open);
  if (!is_open) return;
  const QFileInfo file(lesson_.LessonPath);
  title_->SetText(lesson_.CurrentLesson.Title.trimmed());
  // Line breaks and runs of spaces become single spaces, so "Cộng  trừ\nlớp 1" is shown as "Cộng
  // trừ lớp 1".
  description_->SetText(lesson_.CurrentLesson.Description.simplified());
  // The name stays blank when the file has disappeared since the lesson was opened.
  file_name_->SetText(file.exists() ? file.fileName() : QString());
}

void HomeWindow::NewLesson() {
  // A cancelled window gives nothing, and the lesson that was open stays.
  if (auto created = CreateLesson(classroom_, Catalogue())) lesson_ = std::move(*created);
  ShowLesson();
}

void HomeWindow::EditLesson() {
  ShowLessonEditor(classroom_, Catalogue(), lesson_);
  ShowLesson();
}

QString HomeWindow::LessonFolder() const { return QDir(classroom_.Context.AppDir).filePath(kLessonFolder); }

// In the open lesson's folder, where the teacher keeps the lessons of a class.
void HomeWindow::ChooseLessonToOpen() {
  const QString start = lesson_.LessonPath.isEmpty() ? LessonFolder() : QFileInfo(lesson_.LessonPath).absolutePath();
  // mid(1) drops the dot of the extension, so ".math" is passed as "math".
  const QString path =
      ChooseFile(&Display(), FileChoice::Open, "Mở tệp", start, kLessonFilter, QString(kLessonExtension).mid(1));
  if (!path.isEmpty()) OpenChosenLesson(path);
}

void HomeWindow::OpenChosenLesson(const QString& path) {
  // Choosing the fully open lesson again does nothing, which keeps its unwritten changes. With
  // lesser access the file is opened anew, so the teacher can meet the password prompts again.
  if (lesson_.LessonAccess == Access::Full && IsOpenFile(path)) return;
  if (MayLeaveOpenLesson()) OpenLessonAt(path);
}

// Changes are written at once, so those that are left are changes whose writing failed or was refused.
bool HomeWindow::MayLeaveOpenLesson() {
  if (!lesson_.HasUnwrittenChanges) return true;
  switch (AskYesNoCancel(&Display(),
                         "Bài giảng đang mở có thay đổi chưa ghi vào tệp.\n"
                         "Bạn có muốn ghi lại trước khi mở bài khác không?",
                         MessageIcon::Question, "Thông báo")) {
    case Reply::Yes:
      WriteOpenLesson(&Display(), lesson_);
      // Answering yes allows the other lesson only if the write succeeded. A failed or refused
      // write leaves the mark set, and the open lesson stays.
      return !lesson_.HasUnwrittenChanges;
    case Reply::No:
      return true;
    case Reply::Cancel:
      return false;
  }
  return false;
}

// Changes are written at once, so those that are left could not be written: before the program ends they may be
// saved under another name, as in a folder that the teacher may write.
bool HomeWindow::MayEnd() {
  // ChooseNameToSave returns no result, so the loop looks at the mark itself, which a successful
  // save clears. Without unwritten changes the program may end with no question.
  while (lesson_.HasUnwrittenChanges) {
    switch (AskYesNoCancel(&Display(),
                           "Bài giảng đang mở có những thay đổi\nchưa ghi được vào tệp.\n"
                           "Bạn có muốn lưu bài giảng với tên khác\ntrước khi thoát không?",
                           {.Yes = "Lưu với tên khác", .No = "Thoát, không lưu", .Cancel = "Quay lại"},
                           MessageIcon::Question, "Thông báo")) {
      case Reply::Yes:
        // A name that is not chosen, or cannot be written either, brings the question back.
        ChooseNameToSave();
        break;
      case Reply::No:
        return true;
      case Reply::Cancel:
        return false;
    }
  }
  return true;
}

void HomeWindow::OpenWhenFree(const QString& path) {
  waiting_lesson_ = path;
  OpenWaitingLesson();
}

// Free when the teacher could press Open: no other window, form or message stands above this one.
bool HomeWindow::IsFree() const {
  return isVisible() && Display().TopWindow() == this && !QApplication::activeModalWidget() && !Display().IsExiting();
}

void HomeWindow::OpenWaitingLesson() {
  // The path is taken out before opening starts. The prompts shown during opening unblock this
  // window when they close, and that event would otherwise find the same lesson still waiting.
  if (!waiting_lesson_.isEmpty() && IsFree()) OpenChosenLesson(std::exchange(waiting_lesson_, {}));
}

void HomeWindow::OpenLessonAt(const QString& path) {
  // The absolute path keeps the lesson's location independent of the working directory.
  if (OpenLessonWithPrompts(&Display(), QFileInfo(path).absoluteFilePath(), lesson_)) ShowLesson();
}

void HomeWindow::ChooseNameToSave() {
  // In the lesson's own folder, under its name, which the teacher most often changes only a little.
  const QString start = lesson_.LessonPath.isEmpty() ? LessonFolder() : lesson_.LessonPath;
  const QString path = ChooseFile(&Display(), FileChoice::Save, "Ghi tệp hiện thời với tên khác", start,
                                  kLessonFilter + QString(";;Tất cả các tệp (*)"));
  if (!path.isEmpty()) SaveLessonAs(path);
}

void HomeWindow::SaveLessonAs(const QString& chosen_path) {
  // Saving under the lesson's own name asks nothing about an existing file and writes only if
  // changes are left over. WriteOpenLesson still asks when the file was changed elsewhere.
  if (IsOpenFile(chosen_path)) {
    if (lesson_.HasUnwrittenChanges) WriteOpenLesson(&Display(), lesson_);
    return;
  }
  const QString path = WithLessonExtension(chosen_path);
  if (QFileInfo::exists(path) && !MayOverwrite(path)) return;
  // The path changes only after the write has succeeded, so a failed save leaves the lesson with
  // its old file and its mark. The access stays as it was: a lesson opened for reading only is
  // still so under the new name.
  if (!WriteLessonOrTell(&Display(), path, lesson_.CurrentLesson, &lesson_.FileFingerprint)) return;
  lesson_.LessonPath = path;
  lesson_.HasUnwrittenChanges = false;
  ShowLesson();
}

bool HomeWindow::IsOpenFile(const QString& path) const {
  const QFileInfo file(path);
  // QFileInfo compares the location and not the spelling, so a relative and an absolute path to
  // one file match. With no lesson open the stored path is empty, and an existing file does not
  // equal it.
  return file.exists() && file == QFileInfo(lesson_.LessonPath);
}

bool HomeWindow::MayOverwrite(const QString& path) {
  if (!AskYesNo(&Display(), "Tệp này đã tồn tại trong thư mục, bạn có muốn ghi đè lên không?", MessageIcon::Information,
                "Thông báo")) {
    return false;
  }
  if (!IsReadOnlyFile(path)) return true;
  ShowMessage(&Display(), "Tệp này có thuộc tính chỉ đọc nên không thể ghi đè được.");
  return false;
}

void HomeWindow::PlayLesson() {
  const LessonHeader& lesson = lesson_.CurrentLesson;
  // Must come before front() below, which is undefined for an empty list.
  if (lesson.Items.empty()) {
    return ShowMessage(&Display(), "Bài giảng này chưa có nội dung, không thể thực hiện được lệnh này.",
                       MessageIcon::Error, "Thông báo");
  }
  // The first item's grade becomes the grade being taught. The player picks its book picture by it
  // and uses it for double-clicked items, so it is set before the player is built.
  classroom_.Context.ActionGrade = lesson.Items.front().Grade;
  ShowLessonPlayer(classroom_, lesson);
}

// When the window comes back on top or a form above it closes, it may become free once the command that opened the
// other window has ended.
bool HomeWindow::event(QEvent* event) {
  if (event->type() == QEvent::Show || event->type() == QEvent::WindowUnblocked) {
    // OpenWaitingLesson tests IsFree() again when the timer fires; if something still stands above
    // the window, the lesson goes on waiting for the next such event. The timer is bound to this
    // window and lapses with it.
    if (!waiting_lesson_.isEmpty()) QTimer::singleShot(0, this, [this] { OpenWaitingLesson(); });
  }
  return ShellWindow::event(event);
}

void HomeWindow::paintEvent(QPaintEvent* event) {
  ShellWindow::paintEvent(event);
  if (first_painted_) return;
  // Set before the timer is started, so that a repaint that comes before it fires does not queue
  // this work twice.
  first_painted_ = true;
  // A zero timer returns to the event loop first, so the paint is finished before the catalogue is
  // read.
  QTimer::singleShot(0, this, [this] {
    StartRenderings::End();
    Catalogue();
    // The callback is moved out before it is called, so it runs at most once. It comes after the
    // catalogue, whose messages are therefore shown first.
    if (OnFirstPainted) std::exchange(OnFirstPainted, nullptr)();
  });
}

}  // namespace quorvia
