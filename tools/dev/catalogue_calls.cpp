/*
 * Opens the windows with which a developer tries out the catalogue and the lesson menus.
 * CatalogueEditorCall shows a small launcher for the main window and the editor; MenusCall shows a
 * grid of buttons that open the pop-up menus. Both prepare a teacher's context, build a Program
 * from it and work on its Classroom. An action picked in the editor or a menu goes through
 * TryAction.
 */
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "app/program.h"
#include "catalogue/windows/catalogue_editor.h"
#include "catalogue/windows/menu_pop_up.h"
#include "core/files/settings_file.h"
#include "dev/calls.h"
#include "platform/form_controls.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "platform/stage/stage_window.h"
#include "shell/home_window.h"

namespace quorvia::dev {
namespace {

// Exercises that a developer tries run teacher-led.
RunContext TakeTeacherContext(Arguments& arguments) {
  RunContext context = arguments.TakeContext();
  // Comes after the options are taken, so whatever is left is an error, raised before the settings
  // are loaded.
  arguments.Rest(0, 0);
  context.Settings = LoadSettings(SettingsPath(context.AppDir));
  context.ActionRole = Role::Teacher;
  return context;
}

// RunAction is given just the code, so the grade goes into the classroom's context first. It is
// not put back afterwards.
void TryAction(Classroom& classroom, const QString& action, int grade) {
  classroom.Context.ActionGrade = grade;
  classroom.RunAction(action);
}

// The developer's launcher: it opens the main window or the catalogue editor.
class Form1 final : public QDialog {
 public:
  explicit Form1(Classroom& classroom) : classroom_(classroom) {
    setWindowTitle("Form1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeCommandButton("Command1", "Tavirel", [this] { ShowMainWindow(); }));
    layout->addWidget(MakeCommandButton("Command2", "Nhap ActionList", [this] { ShowEditor(); }));
    layout->addWidget(MakeCommandButton("Command3", "Close", [this] { reject(); }));
    // The launcher is shown, not executed, so closing it has to end the event loop that
    // CatalogueEditorCall started.
    connect(this, &QDialog::finished, qApp, [] { QApplication::exit(); });
  }

 private:
  void ShowMainWindow() {
    // Keeps the launcher's buttons from being pressed while the main window runs.
    setEnabled(false);
    HomeWindow(classroom_).Exec();
    setEnabled(true);
    FollowExit();
  }

  void ShowEditor() {
    CatalogueEditor(this, classroom_.Context.AppDir, [this](const QString& action, int grade) {
      // The editor calls back with the chosen action. If the exit was used during it, FollowExit
      // closes the launcher as well.
      TryAction(classroom_, action, grade);
      FollowExit();
    }).exec();
  }

  // The exit image of a window on the stage ends the whole program.
  void FollowExit() {
    if (classroom_.Display.IsExiting()) reject();
  }

  Classroom& classroom_;
};

// A host for the pop-up: a button for each lesson menu, named by its first code. Choosing a row plays its action.
class MenuHost final : public StageWindow {
 public:
  MenuHost(Classroom& classroom, const ActionCatalogue& catalogue)
      : StageWindow(classroom.Display, "MenuHost"), menus_(catalogue) {
    for (int index = 0; index < TeacherMenus::LessonMenuCount(); ++index) AddMenuButton(index);
    Stage().Add<Label>("Bấm một nút để mở bảng chọn; giữ Shift để ghim bảng lại; Esc để thoát.", kTextStyle,
                       kGuideArea);
    auto& status = Stage().Add<Label>("", kTextStyle, kStatusArea);

    pop_up_ = &Stage().Add<MenuPopUp>(menus_);
    // The handler holds references to the classroom and the catalogue, so both must outlive this
    // window, as they do in MenusCall.
    pop_up_->OnChoice = [&](const VariantMenuRecord& record, int row) {
      const auto entry = std::ranges::find(catalogue, record.Code, &CatalogueRecord::ActionID);
      // A code that the catalogue lacks is tried in grade 1.
      const int grade = entry == catalogue.end() ? 1 : entry->L;
      status.SetText(QString("%1 (%2) %3").arg(record.Code, MenuChoice(grade, row), record.Detail));
      // Clears the pop-up and the stacking count before the action starts.
      Dismiss();
      TryAction(classroom, record.Code, grade);
    };
  }

 private:
  static constexpr int kColumns = 11;
  static constexpr QSizeF kCell{1080, 420};
  static constexpr QPointF kGridCorner{60, 540};
  static constexpr QRectF kGuideArea{0, 60, 12000, 420};
  static constexpr QRectF kStatusArea{0, 8550, 12000, 420};
  static constexpr TextStyle kTextStyle{12, colour::kInk, Face::Sans, false};
  static constexpr TextStyle kButtonStyle{8, colour::kWhite, Face::Sans};

  void AddMenuButton(int index) {
    // Fills rows of 11. Button 13 falls in column 2 of row 1, so its offset is 2 * 1080 = 2160
    // across and 420 down.
    const QPointF offset(index % kColumns * kCell.width(), index / kColumns * kCell.height());
    // Trimming 20 from each side leaves a gap of 40 between neighbours.
    const QRectF area = QRectF(kGridCorner + offset, kCell).adjusted(20, 20, -20, -20);
    Item& button = Named("imgMenu", Stage().Add<Plate>(area, colour::kBlue.darker(120), 90));
    // Needs a menu with at least one record, since front is taken unchecked.
    button.Add<Label>(menus_.GetLessonMenu(index).front().Code, kButtonStyle, button.Rect());
    button.OnClick([this, index, area] {
      // Each click with Shift opens its menu one level higher, at 0, 1, 2 and so on, until Dismiss
      // resets the count. A plain click uses the first level and leaves the count alone.
      const bool stacked = QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
      pop_up_->ShowLessonMenu(menus_.GetLessonMenu(index), area, stacked ? stacked_count_++ : MenuPopUp::kFirstLevel);
    });
  }

  void Dismiss() {
    pop_up_->Dismiss();
    stacked_count_ = 0;
  }

  void OnBackgroundPress() override { Dismiss(); }
  void OnKey(const QKeyEvent& event) override {
    if (event.key() == Qt::Key_Escape) Close();
  }

  TeacherMenus menus_;
  // Not owned: the stage creates it in the constructor. The buttons are made earlier, but their
  // handlers read it only when clicked.
  MenuPopUp* pop_up_;
  int stacked_count_ = 0;
};

}  // namespace

int CatalogueEditorCall(Arguments& arguments) {
  RunContext context = TakeTeacherContext(arguments);
  Program program(context);
  Form1 launcher(program.Room());
  // Not modal, or it would block the windows that it opens on the screen.
  launcher.show();
  return QApplication::exec();
}

int MenusCall(Arguments& arguments) {
  RunContext context = TakeTeacherContext(arguments);
  const Result<ActionCatalogue> catalogue = ReadCatalogueFile(context.AppDir + '/' + kCatalogueFile);
  // Reported before the Program is built, so no window opens without a catalogue.
  if (!catalogue) throw UsageError(catalogue.Reason());
  Program program(context);
  MenuHost(program.Room(), *catalogue).Exec();
  return 0;
}

}  // namespace quorvia::dev
