/*
 * Fades its item on a repeating timer, with opacity falling from 1 through 0.8, 0.6, 0.4 and 0.2
 * to 0, when it hides and the timer stops.
 */
#include "services/blocks/moving/fading_hint.h"

#include <QTimer>

namespace quorvia {

FadingHint::FadingHint(Item* parent, const QRectF& area) : Item(parent, area), timer_(new QTimer(this)) {
  timer_->setInterval(kStepMilliseconds);
  QObject::connect(timer_, &QTimer::timeout, this, [this] { Step(); });
  hide();
}

void FadingHint::Show() {
  steps_ = 0;
  setOpacity(1);
  show();
  timer_->start();
}

void FadingHint::Step() {
  ++steps_;
  setOpacity(1.0 - static_cast<double>(steps_) / kSteps);
  if (steps_ < kSteps) return;
  timer_->stop();
  hide();
}

}  // namespace quorvia
