#pragma once

#include <QStringList>

#include "core/random.h"
#include "services/frame/exercise_window.h"

namespace quorvia::robot {

// A hand at a stage window. It acts through key and mouse events only, so it reaches just what a person can.
class Pupil final : public Hand {
 public:
  explicit Pupil(StageWindow& window, std::uint64_t seed = 0) : window_(window), chance_(seed), seed_(seed) {}

  // Key names in braces, such as {Tab} or {Left}, are pressed where they stand.
  void Enter(const QString& text) override;
  void Press(Qt::Key key) override;
  void ClickKeypad(const QString& command) override;
  void Click(const Item& item, std::optional<QPointF> at = {}) override;
  void Drag(const Item& from, const Item& to, std::optional<QPointF> drop_at = {}) override;
  void DoubleClick(const Item& item, std::optional<QPointF> at = {}) override;
  void MoveAlong(const Item& item, const std::vector<QPointF>& path) override;
  void DragAlong(const Item& item, const std::vector<QPointF>& path) override;
  bool WaitUntil(const std::function<bool()>& condition) override;
  bool PrefersMouse() const override { return prefers_mouse_; }
  bool TabsAfterFullEntries() const override { return tabs_after_full_entries_; }
  Mending Mends() const override { return mending_; }
  Qt::Key ForwardKey() const override { return forward_key_; }
  bool WritesPointForComma() const override { return writes_point_; }
  void Erase() override;
  int Choose(int count) override { return static_cast<int>(chance_.RandomBetween(0, count - 1)); }
  void Note(const QString& entry) override { entries_.append(entry); }

  void PreferMouse(bool prefers) { prefers_mouse_ = prefers; }
  void TabAfterFullEntries(bool tabs) { tabs_after_full_entries_ = tabs; }
  void Mend(Mending mending) { mending_ = mending; }
  void GoOnWith(Qt::Key key) { forward_key_ = key; }
  void WritePointForComma(bool writes) { writes_point_ = writes; }
  // The habits of the pupil who answers problem `number`: by keyboard or mouse, going on with Tab or Enter, also after
  // full boxes, writing "." or "," in a decimal, mending.
  void TakeHabitsOf(long long number);
  void Type(const QString& text);
  void Click(const QString& item_name);
  // A button of an exercise window; nothing happens when it has none such.
  void Click(Command command);
  // Between points of the stage; a click when they are the same.
  void DragBetween(QPointF from, QPointF to);
  QStringList TakeEntries() { return std::exchange(entries_, {}); }

 private:
  void EnterCharacters(const QString& text);
  void PressNamed(const QString& name);
  // A key pressed and released.
  void SendKey(int key, const QString& text);
  void SendKeyEvent(QEvent::Type type, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // A move holds the left button when `holds` says so; a press or a double-click always does.
  void SendMouse(QEvent::Type type, QPointF on_stage, bool holds = true);
  // The middle of a key of the visible keypad, on the stage.
  std::optional<QPointF> KeypadKey(const QString& command) const;

  StageWindow& window_;
  RandomSource chance_;
  std::uint64_t seed_;
  bool prefers_mouse_ = false;
  bool tabs_after_full_entries_ = false;
  Mending mending_ = Mending::None;
  Qt::Key forward_key_ = Qt::Key_Tab;
  bool writes_point_ = false;
  QStringList entries_;
};

}  // namespace quorvia::robot
