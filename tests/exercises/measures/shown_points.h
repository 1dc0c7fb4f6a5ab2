#pragma once

#include <cmath>

#include "platform/stage/item.h"

namespace quorvia {

// The size on the stage of type of `points` in an item.
inline double ShownPoints(const Item& item, double points) {
  return points * item.Occupies().value_or(Footprint{}).Shrink *
         std::sqrt(std::abs(item.sceneTransform().determinant()));
}

}  // namespace quorvia
