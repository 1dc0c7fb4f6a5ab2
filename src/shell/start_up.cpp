/*
 * Runs the program from start to end, and sees to it that one run serves all later starts. A start
 * that finds another running hands its lesson over and ends. Otherwise RunShell listens for such
 * lessons, reads the settings and opens the start window, within whose event loop the main window
 * is made and run. Arrivals links the listener to the main window: a lesson that comes before the
 * window exists waits in FirstLesson.
 */
#include "shell/start_up.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QTimer>

#include "core/files/settings_file.h"
#include "platform/desktop/document_type.h"
#include "platform/desktop/single_instance.h"
#include "platform/forms.h"
#include "platform/help_viewer.h"
#include "platform/stage/screen.h"
#include "services/windows/message_windows.h"
#include "shell/home_window.h"
#include "shell/start_window.h"

namespace quorvia {
namespace {

constexpr auto kIcon = "Anh/icon.svg";
constexpr int kIconPixels = 128;

void JoinDesktop(Screen& screen) {
  QPixmap icon(kIconPixels, kIconPixels);
  icon.fill(Qt::transparent);
  {
    // The inner block ends the painter before the pixmap is used as an icon.
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    screen.Media().FindPicture(kIcon).PaintUncached(painter, icon.rect());
  }
  QApplication::setWindowIcon(icon);
  if (!RegisterDocumentType(QCoreApplication::applicationFilePath(), screen.Media().FindFile(kIcon))) {
    ShowMessage(&screen, "Lỗi không tạo được Key.", MessageIcon::None, "Thông báo");
  }
}

// The lesson that the run was started with, or else the last that a later start handed over before the main window
// showed, and then the main window.
struct Arrivals {
  QString FirstLesson;
  HomeWindow* MainWindow = nullptr;
};

void ShowMainWindow(Classroom& classroom, Arrivals& arrivals, bool first_run) {
  HomeWindow window(classroom);
  arrivals.MainWindow = &window;
  // Waits for the first paint, so that messages, the lesson and the help come up over a main
  // window that is already visible.
  window.OnFirstPainted = [&] {
    ApplyFormStyle();
    JoinDesktop(classroom.Display);
    if (!arrivals.FirstLesson.isEmpty()) window.OpenLessonAt(arrivals.FirstLesson);
    // Last, or the main window would cover it.
    if (first_run) ShowHelp(classroom.Display, classroom.Context.HelpFilePath());
  };
  window.Exec();
  // The window dies with this function, so the listener must not find it any more.
  arrivals.MainWindow = nullptr;
}

// Above the other programs, and its topmost form or message above it.
void BringToFront(Screen& screen) {
  // Clears only the minimised flag, so a maximised or full-screen window stays so.
  screen.setWindowState(screen.windowState() & ~Qt::WindowMinimized);
  for (QWidget* window : {static_cast<QWidget*>(&screen), QApplication::activeModalWidget()}) {
    if (!window) continue;
    window->raise();
    window->activateWindow();
  }
}

// A later start hands its lesson over to the run that goes on, and ends.
int HandOver(Classroom& classroom, const SingleInstance& instance, const QString& lesson_path) {
  // Made absolute here, as the other run may have a different working directory. An empty path
  // asks only for that run to come to the front.
  const QString path = lesson_path.isEmpty() ? QString() : QFileInfo(lesson_path).absoluteFilePath();
  if (instance.HandOver(path)) return EXIT_SUCCESS;
  if (!path.isEmpty()) {
    ApplyFormStyle();
    ShowNotice(classroom.Display, "Quorvia đang chạy nhưng không nhận được bài giảng " + QFileInfo(path).fileName() +
                                      ".\nThầy cô hãy mở bài giảng bằng nút Mở của chương trình.");
  }
  return EXIT_FAILURE;
}

}  // namespace

int RunShell(Classroom& classroom, const QString& lesson_path) {
  RunContext& context = classroom.Context;
  SingleInstance instance(context.AppDir);
  if (instance.IsAnotherRunning()) return HandOver(classroom, instance, lesson_path);
  Arrivals arrivals{lesson_path};
  instance.Listen([&](const QString& handed_over) {
    BringToFront(classroom.Display);
    if (handed_over.isEmpty()) return;
    if (arrivals.MainWindow) {
      arrivals.MainWindow->OpenWhenFree(handed_over);
    } else {
      arrivals.FirstLesson = handed_over;
    }
  });

  const QString settings_path = SettingsPath(context.AppDir);
  const Result<bool> first_run = MakeSettingsAtFirstStart(context.AppDir, settings_path);
  // Tests whether the call succeeded; the value inside, used further down, tells whether this is
  // the first run.
  if (!first_run) {
    ApplyFormStyle();
    ShowNotice(classroom.Display, first_run.Reason());
    return EXIT_FAILURE;
  }
  QString warning;
  context.Settings = LoadSettings(settings_path, &warning);
  if (!warning.isEmpty()) {
    ApplyFormStyle();
    ShowNotice(classroom.Display, warning);
  }

  HomeWindow::Prepare(classroom.Display);
  StartWindow start(classroom.Display);
  // The timer fires only once start.Exec() runs its event loop. ShowMainWindow returns when the
  // main window has closed, and closing the start window then ends that loop and the run.
  QTimer::singleShot(0, &start, [&] {
    ShowMainWindow(classroom, arrivals, *first_run);
    start.Close();
  });
  start.Exec();
  return EXIT_SUCCESS;
}

}  // namespace quorvia
