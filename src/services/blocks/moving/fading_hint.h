#pragma once

#include "platform/stage/item.h"

class QTimer;

namespace quorvia {

// A formula that the hint shows and that then fades away in five steps of a second each. It holds what it shows as
// its children.
class FadingHint : public Item {
 public:
  static constexpr int kSteps = 5;
  static constexpr int kStepMilliseconds = 1000;

  FadingHint(Item* parent, const QRectF& area);

  // Shows the formula at full strength; a second hint starts the fading again.
  void Show();

 private:
  void Step();

  QTimer* timer_;
  int steps_ = 0;
};

}  // namespace quorvia
