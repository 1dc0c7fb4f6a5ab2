#include "platform/stage/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "platform/stage/stage_window.h"
#include "platform/stage/veil.h"

namespace quorvia {

Screen::Screen(const QString& app_dir, std::optional<QSize> fixed_size) : media_(app_dir) {
  setWindowFlag(Qt::FramelessWindowHint);
  setWindowTitle("Quorvia");
  new Veil(this);
  if (fixed_size) {
    setFixedSize(*fixed_size);
    return;
  }
  const auto follow = [this](QScreen* display) {
    connect(display, &QScreen::availableGeometryChanged, this, &Screen::CoverWorkArea);
  };
  for (QScreen* display : QGuiApplication::screens()) follow(display);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, follow);
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &Screen::CoverWorkArea, Qt::QueuedConnection);
  CoverWorkArea();
}

void Screen::CoverWorkArea() { setGeometry(screen()->availableGeometry()); }

void Screen::ExitProgram() {
  exiting_ = true;
  for (StageWindow* window : stack_) window->Close();
}

void Screen::Push(StageWindow& window) {
  StageWindow* covered = TopWindow();
  stack_.push_back(&window);
  window.setGeometry(rect());
  window.show();
  window.setFocus();
  if (covered) covered->hide();
  if (!isVisible()) {
    show();
    activateWindow();
  }
  if (OnWindowShown) OnWindowShown(window);
}

void Screen::Pop() {
  stack_.back()->hide();
  stack_.pop_back();
  if (StageWindow* uncovered = TopWindow()) {
    uncovered->setGeometry(rect());
    uncovered->show();
    uncovered->setFocus();
  } else {
    // Not at once: the next window of an action may be about to open.
    QTimer::singleShot(0, this, [this] { setVisible(!stack_.empty()); });
  }
}

void Screen::resizeEvent(QResizeEvent*) {
  if (StageWindow* window = TopWindow()) window->setGeometry(rect());
}

}  // namespace quorvia
