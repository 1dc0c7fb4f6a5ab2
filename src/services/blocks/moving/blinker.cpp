/*
 * Drives a blink from one repeating timer whose tick either recolours or, once the changes are
 * used up, ends the run.
 */
#include "services/blocks/moving/blinker.h"

#include <QTimer>

namespace quorvia {

Blinker::Blinker(QObject* parent, Schedule schedule, std::function<void(bool)> recolour, std::function<void()> vanish)
    : QObject(parent),
      schedule_(schedule),
      recolour_(std::move(recolour)),
      vanish_(std::move(vanish)),
      timer_(new QTimer(this)) {
  timer_->setInterval(schedule_.TickMilliseconds);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void Blinker::Start() {
  changes_ = 0;
  timer_->start();
}

void Blinker::Stop() { timer_->stop(); }

bool Blinker::IsRunning() const { return timer_->isActive(); }

// With 3 changes, the ticks pass true, false, true, and the fourth calls `vanish_`.
void Blinker::Tick() {
  if (changes_ < schedule_.Changes) {
    ++changes_;
    recolour_(changes_ % 2 == 1);
    return;
  }
  changes_ = 0;
  // Stopped before the callback, so that `vanish_` may call Start again.
  timer_->stop();
  vanish_();
}

}  // namespace quorvia
