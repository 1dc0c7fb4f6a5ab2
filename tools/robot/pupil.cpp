/*
 * Turns what a person would do at a stage window into Qt key and mouse events. Keys go to the
 * widget that has the focus and mouse events to the view's viewport, all through SendKeyEvent and
 * SendMouse at the end of the chain. Entering text splits it into plain characters and named keys,
 * and the characters are either typed or clicked on the on-screen keypad, as the pupil's habits
 * say. Events are delivered at once, but timers and queued work move on only when events are
 * processed, as WaitUntil does.
 */
#include "robot/pupil.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QKeyEvent>
#include <QThread>

#include "platform/media/movie.h"
#include "platform/stage/screen.h"

namespace quorvia::robot {
namespace {

constexpr int kPatienceMs = 20'000;

// The point is given in the item's own coordinates; without one the middle of the item is taken.
QPointF OnStage(const Item& item, std::optional<QPointF> at) {
  return item.mapToScene(at.value_or(item.Rect().center()));
}

}  // namespace

void Pupil::Enter(const QString& text) {
  for (qsizetype start = 0; start < text.size();) {
    const qsizetype open = text.indexOf(u'{', start);
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open);
    // For "12{Tab}5" the first round enters "12", presses Tab and goes on at index 7, and the
    // second enters "5" and returns. A brace that is not closed is entered as plain text with all
    // that follows it.
    EnterCharacters(text.mid(start, close < 0 ? -1 : open - start));
    if (close < 0) return;
    PressNamed(text.mid(open + 1, close - open - 1));
    start = close + 1;
  }
}

void Pupil::EnterCharacters(const QString& text) {
  // One character that the keypad lacks sends the whole piece to the keyboard. The keypad is asked
  // even when the keyboard is preferred, so entering characters needs an exercise window; Type
  // works in any window.
  const bool is_on_keypad = std::ranges::all_of(text, [this](QChar key) { return KeypadKey(key).has_value(); });
  if (!prefers_mouse_ || !is_on_keypad) return Type(text);
  for (const QChar key : text) ClickKeypad(key);
}

void Pupil::PressNamed(const QString& name) {
  static const QHash<QString, Qt::Key> keys{{"Tab", Qt::Key_Tab},
                                            {"Enter", Qt::Key_Return},
                                            {"Left", Qt::Key_Left},
                                            {"Right", Qt::Key_Right},
                                            {"Up", Qt::Key_Up},
                                            {"Down", Qt::Key_Down},
                                            {"Home", Qt::Key_Home},
                                            {"End", Qt::Key_End},
                                            {"Backspace", Qt::Key_Backspace},
                                            {"Delete", Qt::Key_Delete},
                                            {"Shift+Tab", Qt::Key_Backtab}};
  // Shift with an arrow, Home or End selects.
  const bool shifted = name.startsWith("Shift+") && name != "Shift+Tab";
  // "Shift+Left" is looked up as "Left", while "Shift+Tab" has an entry of its own, because Qt
  // reports that pair as the single key Backtab.
  const auto key = keys.find(shifted ? name.mid(6) : name);
  // An unknown name ends the program, so a misspelt key in a text cannot pass unnoticed.
  if (key == keys.end()) qFatal("there is no key {%s}", qPrintable(name));
  if (!shifted) return Press(*key);
  SendKeyEvent(QEvent::KeyPress, Qt::Key_Shift, {}, Qt::ShiftModifier);
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    SendKeyEvent(type, *key, {}, Qt::ShiftModifier);
  }
  SendKeyEvent(QEvent::KeyRelease, Qt::Key_Shift, {});
}

void Pupil::Type(const QString& text) {
  // A capital, and a sign that shares its key with another character, are typed with Shift held, as on a keyboard.
  static const QString kShifted = "+:<>?!@#$%^&*()_{}|\"~";
  for (const QChar character : text) {
    const bool shifted = character.isUpper() || kShifted.contains(character);
    if (!shifted) {
      SendKey(character.toUpper().unicode(), character);
      continue;
    }
    // For "A" this sends Shift down, A down and up with the Shift modifier, then Shift up.
    SendKeyEvent(QEvent::KeyPress, Qt::Key_Shift, {}, Qt::ShiftModifier);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      SendKeyEvent(type, character.toUpper().unicode(), character, Qt::ShiftModifier);
    }
    SendKeyEvent(QEvent::KeyRelease, Qt::Key_Shift, {});
  }
}

void Pupil::Press(Qt::Key key) { SendKey(key, {}); }

void Pupil::Erase() {
  if (prefers_mouse_ && KeypadKey(kEraseKey)) return ClickKeypad(kEraseKey);
  Press(Qt::Key_Backspace);
}

// Problem 5, for example, is answered by keyboard, with Tab also after full entries, Return to go
// on and a comma in decimals. Since 4 divides only even numbers, a remainder of 1 falls on odd
// ones: the pupils who tab after full entries all use the keyboard.
void Pupil::TakeHabitsOf(long long number) {
  PreferMouse(number % 2 == 0);
  TabAfterFullEntries(number % 4 == 1);
  GoOnWith(number % 3 == 2 ? Qt::Key_Return : Qt::Key_Tab);
  WritePointForComma(number % 3 == 1);
  // One problem in seven each: a box written again after erasing it, or over its text, a wrong character taken back,
  // a sign typed too soon, a wrong character selected and typed over, a sign typed straight after a mended number, or
  // no mending. Each action starts elsewhere in the turn, so that a few problems of every action try them all.
  static constexpr Mending kMendings[] = {Mending::SlipsASign, Mending::Retypes, Mending::TypesOver,
                                          Mending::TakesBack,  Mending::Selects, Mending::SignAfterMending,
                                          Mending::None};
  constexpr auto kKinds = static_cast<long long>(std::size(kMendings));
  // With seed 9 and problem 5 the index is (5 + 2) % 7 = 0, which is SlipsASign. The seed is
  // reduced before the cast, so a large one cannot turn negative; the number itself must not be
  // negative.
  Mend(kMendings[(number + static_cast<long long>(seed_ % kKinds)) % kKinds]);
}

void Pupil::ClickKeypad(const QString& command) {
  // A key that the keypad does not show at the moment is passed over in silence.
  if (const std::optional<QPointF> key = KeypadKey(command)) DragBetween(*key, *key);
}

void Pupil::Click(const Item& item, std::optional<QPointF> at) { DragBetween(OnStage(item, at), OnStage(item, at)); }

void Pupil::Click(const QString& item_name) {
  const Item* item = window_.Find(item_name);
  if (!item) qFatal("%s has no %s", qPrintable(window_.objectName()), qPrintable(item_name));
  Click(*item);
}

void Pupil::Click(Command command) {
  // The cast is to a reference and throws for any other kind of window, so callers must know that
  // they hold an exercise window.
  if (const Button* button = dynamic_cast<ExerciseWindow&>(window_).Frame().FindButton(command)) Click(*button);
}

void Pupil::Drag(const Item& from, const Item& to, std::optional<QPointF> drop_at) {
  DragBetween(OnStage(from, {}), OnStage(to, drop_at));
}

void Pupil::DoubleClick(const Item& item, std::optional<QPointF> at) {
  const QPointF point = OnStage(item, at);
  // Qt reports the second press of a double-click as MouseButtonDblClick in place of a press, so
  // the four events stand for two clicks.
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
    SendMouse(type, point);
  }
}

void Pupil::MoveAlong(const Item& item, const std::vector<QPointF>& path) {
  // No button is held here, so the item sees the pointer hover and not a drag.
  for (const QPointF point : path) SendMouse(QEvent::MouseMove, OnStage(item, point), false);
}

void Pupil::DragAlong(const Item& item, const std::vector<QPointF>& path) {
  if (path.empty()) return;
  SendMouse(QEvent::MouseButtonPress, OnStage(item, path.front()));
  // The first point is sent again as a move, so even a path of one point gives a press, a move and
  // a release.
  for (const QPointF point : path) SendMouse(QEvent::MouseMove, OnStage(item, point));
  SendMouse(QEvent::MouseButtonRelease, OnStage(item, path.back()));
}

void Pupil::DragBetween(QPointF from, QPointF to) {
  SendMouse(QEvent::MouseButtonPress, from);
  if (from != to) {
    // A stop halfway gives the drag two moves: from (0, 0) to (100, 40) it passes (50, 20). A
    // plain click has no move at all.
    SendMouse(QEvent::MouseMove, (from + to) / 2);
    SendMouse(QEvent::MouseMove, to);
  }
  SendMouse(QEvent::MouseButtonRelease, to);
}

bool Pupil::WaitUntil(const std::function<bool()>& condition) {
  // The condition is tested before the deadline, so one that already holds returns at once, and
  // one that comes true during the last sleep still counts.
  for (const QDeadlineTimer patience(kPatienceMs); !condition(); QThread::msleep(2)) {
    if (patience.hasExpired()) return false;
    QApplication::processEvents();
  }
  return true;
}

void Pupil::SendKey(int key, const QString& text) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) SendKeyEvent(type, key, text);
}

void Pupil::SendKeyEvent(QEvent::Type type, int key, const QString& text, Qt::KeyboardModifiers modifiers) {
  QKeyEvent event(type, key, modifiers, text);
  // The focus is asked for at each event, since the one before may have moved it; with no focus
  // the key goes nowhere.
  if (QWidget* focus = window_.Display().focusWidget()) QApplication::sendEvent(focus, &event);
}

void Pupil::SendMouse(QEvent::Type type, QPointF on_stage, bool holds) {
  QWidget* viewport = window_.viewport();
  const QPoint point = window_.mapFromScene(on_stage);
  // Qt gives the buttons held after the event, so a release holds none. A move names no button as
  // its cause, but may still hold the left one.
  const bool is_held = type != QEvent::MouseButtonRelease && (type != QEvent::MouseMove || holds);
  QMouseEvent event(type, point, viewport->mapToGlobal(point),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, is_held ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(viewport, &event);
}

std::optional<QPointF> Pupil::KeypadKey(const QString& command) const {
  const Movie* keypad = dynamic_cast<ExerciseWindow&>(window_).Frame().Keypad().Playing();
  // Looked up for each click, because the keypad may have been hidden or changed since the last
  // one.
  const std::optional<QRectF> key = keypad && keypad->isVisible() ? keypad->AreaOf(command) : std::nullopt;
  if (!key) return std::nullopt;
  return keypad->mapToScene(key->center());
}

}  // namespace quorvia::robot
