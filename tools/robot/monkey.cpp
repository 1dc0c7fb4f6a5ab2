/*
 * Drives the windows and forms of a program with random input until a budget of moves is spent.
 * Play starts an action with the monkey as its host, so the windows that the action asks for come
 * through ShowWindow, which notes them and hands them on to the program. A hook on the program's
 * display then has Pester work each shown window from the event loop, while a short timer looks
 * for modal forms. The budget moves_left_ ties these together: Play sets it, exercise windows
 * spend it, and ShowWindow refuses windows once it is gone.
 */
#include "robot/monkey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace quorvia::robot {
namespace {

constexpr Qt::Key kControlKeys[] = {Qt::Key_Left,   Qt::Key_Right,     Qt::Key_Up,     Qt::Key_Down,
                                    Qt::Key_Home,   Qt::Key_End,       Qt::Key_Tab,    Qt::Key_Backtab,
                                    Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Escape};
// Hint stands twice among the nine, so it is drawn twice as often as any other command.
constexpr Command kCommands[] = {Command::Redo,         Command::Check, Command::Hint,    Command::Hint, Command::Next,
                                 Command::TeacherInput, Command::Speak, Command::Recycle, Command::Sound};
// Repeats weigh the draw: 26 of these characters are digits, nearly half of the string.
constexpr QStringView kCharacters = u"01234567890123456789012345,.+-*/x:<>= aAdeowsfrjzIVXđố";
constexpr int kMovesInSmallWindow = 5;
constexpr int kMovesInForm = 12;
// A review may draw windows that do not exist; it gets so many tries to find one that does.
constexpr int kMostRuns = 50;

// Lets every running timer of the window fire now, so that animations and counts move on without the wait.
void HurryTimers(StageWindow& window) {
  for (QGraphicsItem* item : window.scene()->items()) {
    for (QTimer* timer : static_cast<Item*>(item)->findChildren<QTimer*>()) {
      // A new interval restarts a running timer; on an idle one it would only overwrite the
      // interval kept for its next start.
      if (timer->isActive()) timer->setInterval(0);
    }
  }
}

// A press and release of the left button in the middle of a widget, which takes the focus as a click does.
void ClickInto(QWidget& widget) {
  const QPoint middle = widget.rect().center();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, middle, widget.mapToGlobal(middle), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }
}

// Sends a key to whichever widget of the form has the focus.
void SendKey(QWidget& form, int key, const QString& text) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    // The focus is looked up for each event, so a release goes to the new widget when its press
    // has moved the focus. Without a focus the key is dropped.
    if (QWidget* focus = form.focusWidget()) QApplication::sendEvent(focus, &event);
  }
}

}  // namespace

Monkey::Monkey(Program& program, RandomSource& random) : program_(program), random_(random) {
  program_.Room().Display.OnWindowShown = [this](StageWindow& window) {
    // The wait of zero puts the work off until events are next processed, and naming the window as
    // context drops the call if the window is destroyed first.
    QTimer::singleShot(0, &window, [this, &window] { Pester(window); });
  };
  QObject::connect(&form_watch_, &QTimer::timeout, [this] {
    if (QWidget* form = QApplication::activeModalWidget()) PesterForm(*form);
  });
  form_watch_.start(1);
}

// The hook holds a pointer to this monkey, so it must not outlive it.
Monkey::~Monkey() { program_.Room().Display.OnWindowShown = nullptr; }

void Monkey::Play(const QString& action, Whole moves) {
  moves_left_ = moves;
  for (int idle_runs = 0; moves_left_ > 0 && idle_runs < kMostRuns;) {
    const Whole before = moves_left_;
    StartAction(program_.Room().Context, *this, action);
    // Only runs without a counted move add up, and one counted move starts the tally again. An
    // action that opens nothing but small windows therefore ends after 50 runs.
    idle_runs = moves_left_ == before ? idle_runs + 1 : 0;
  }
}

std::optional<WindowEnd> Monkey::ShowWindow(const QString& id) {
  if (moves_left_ <= 0 || !program_.HasWindow(id)) return std::nullopt;
  windows_seen_.insert(id);
  const std::optional<WindowEnd> end = program_.ShowWindow(id);
  // An exit leaves nothing to play on, and a budget of zero stops both Pester's loop and Play's.
  if (program_.Room().Display.IsExiting()) moves_left_ = 0;
  return end;
}

void Monkey::Pester(StageWindow& window) {
  Pupil pupil(window, random_.RandomBetween(0, 1e9));
  // Only exercise windows spend the budget. The test that fails still takes one off, leaving -1,
  // which is why the budget is compared with zero by order and not by equality.
  if (dynamic_cast<ExerciseWindow*>(&window)) {
    while (!window.IsClosed() && moves_left_-- > 0) Move(window, pupil);
  } else {
    for (int i = 0; i < kMovesInSmallWindow && !window.IsClosed(); ++i) Move(window, pupil);
  }
  window.Close();
}

void Monkey::Move(StageWindow& window, Pupil& pupil) {
  // In an exercise window, of 100 rolls 30 type, 15 press a control key, 32 use the mouse, 20
  // click a command and 3 hurry the timers. Elsewhere there are no commands, so 78 to 100 all
  // hurry the timers.
  const Whole roll = random_.RandomBetween(1, 100);
  if (roll <= 30) {
    pupil.Type(AnyText());
  } else if (roll <= 45) {
    pupil.Press(random_.RandomItem(kControlKeys));
  } else if (roll <= 77) {
    const QPointF from = AnyPoint(window);
    pupil.DragBetween(from, OneIn(3) ? AnyPoint(window) : from);
  } else if (roll <= 97 && dynamic_cast<ExerciseWindow*>(&window)) {
    pupil.Click(random_.RandomItem(kCommands));
  } else {
    HurryTimers(window);
    // The hurried timers fire only when events are processed.
    QApplication::processEvents();
  }
}

void Monkey::PesterForm(QWidget& form) {
  // The null pointer passed in only carries the type to look for. The search is made anew each
  // time, since an earlier key or click may have hidden or disabled a widget.
  const auto any_visible = [&]<typename T>(T*) -> T* {
    QList<T*> widgets = form.findChildren<T*>();
    widgets.removeIf([](const T* widget) { return !widget->isVisible() || !widget->isEnabled(); });
    return widgets.isEmpty() ? nullptr : random_.RandomItem(widgets);
  };
  for (int i = 0; i < kMovesInForm && form.isVisible(); ++i) {
    if (auto* box = any_visible(static_cast<QLineEdit*>(nullptr))) {
      // As a teacher does: a click into the box, and keys wherever the focus then is.
      OneIn(4) ? SendKey(form, Qt::Key_Tab, {}) : ClickInto(*box);
      if (OneIn(4)) SendKey(form, random_.RandomItem(kControlKeys), {});
      const QString text = AnyText();
      // Qt's key codes for Latin letters are those of the capitals, so "a" goes out as the key A
      // with the text "a".
      for (const QChar character : text) SendKey(form, character.toUpper().unicode(), character);
    }
    if (auto* list = any_visible(static_cast<QComboBox*>(nullptr)); list && OneIn(3)) {
      list->setCurrentIndex(static_cast<int>(random_.RandomBetween(0, list->count() - 1)));
    }
    if (auto* button = any_visible(static_cast<QAbstractButton*>(nullptr)); button && OneIn(2)) button->click();
  }
  form.close();
}

// Mostly on something, since the bare background is seldom where faults hide.
QPointF Monkey::AnyPoint(const StageWindow& window) {
  const auto* item = static_cast<const Item*>(random_.RandomItem(window.scene()->items()));
  // A hit on the close picture or its child would end the visit early, so nine times in ten the
  // point is drawn from the whole stage instead.
  const bool leaves = item->objectName() == "imgClose" || item->parentItem() == window.Find("imgClose");
  const QRectF area = leaves && !OneIn(10) ? StageWindow::kStage : item->mapRectToScene(item->Rect());
  const double x = area.left() + random_.Fraction() * area.width();
  return {x, area.top() + random_.Fraction() * area.height()};
}

QString Monkey::AnyText() {
  QString text;
  // Half of the texts are one character long, and one in six has 14.
  for (Whole length = random_.RandomItem({1, 1, 1, 2, 3, 14}); length > 0; --length) {
    text += random_.RandomItem(kCharacters);
  }
  return text;
}

}  // namespace quorvia::robot
