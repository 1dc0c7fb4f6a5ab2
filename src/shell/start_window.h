#pragma once

#include "platform/stage/stage_window.h"

namespace quorvia {

class Label;

// Lies under all other windows for the whole run, and is seen only while the main window is being made. That is
// mostly too short to be painted at all, so the card is laid out at the first paint, not before.
class StartWindow final : public StageWindow {
 public:
  explicit StartWindow(Screen& screen);

 private:
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void AddCard();

  Label* dots_ = nullptr;
};

}  // namespace quorvia
