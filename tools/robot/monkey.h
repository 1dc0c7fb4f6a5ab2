#pragma once

#include <QSet>
#include <QTimer>

#include "app/program.h"
#include "robot/pupil.h"

namespace quorvia::robot {

// Throws random keys, clicks, drags and button presses at the windows of an action, and at whatever they open, and
// closes them in the middle of it. It judges nothing: what it looks for is a crash, a hang or a sanitizer's report.
class Monkey final : private ActionHost {
 public:
  Monkey(Program& program, RandomSource& random);
  ~Monkey() override;

  // Returns when so many moves are made, or one of them has ended the program.
  void Play(const QString& action, Whole moves);
  const QSet<QString>& WindowsSeen() const { return windows_seen_; }

 private:
  std::optional<WindowEnd> ShowWindow(const QString& id) override;
  void ShowMessage(const QString&) override {}

  void Pester(StageWindow& window);
  void Move(StageWindow& window, Pupil& pupil);
  void PesterForm(QWidget& form);
  QPointF AnyPoint(const StageWindow& window);
  QString AnyText();
  bool OneIn(int chances) { return random_.RandomBetween(1, chances) == 1; }

  Program& program_;
  RandomSource& random_;
  QTimer form_watch_;
  QSet<QString> windows_seen_;
  Whole moves_left_ = 0;
};

}  // namespace quorvia::robot
