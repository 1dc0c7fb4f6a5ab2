#pragma once

#include <QStringList>

namespace quorvia {
class StageWindow;
}

namespace quorvia::robot {

// What is wrong with the window as it stands: text cut off, anything outside its board or the stage, boxes, texts or
// controls that overlap, and pictures or movies that were not found.
QStringList LayoutFaults(StageWindow& window);

}  // namespace quorvia::robot
