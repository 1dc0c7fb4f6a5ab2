#pragma once

#include <QStringList>

namespace quorvia {
class StageWindow;
}

namespace quorvia::robot {

// What is wrong with the window as it stands: text cut off, anything outside its board or the stage, boxes, texts or
// controls that overlap, and pictures or movies that were not found.
QStringList LayoutFaults(StageWindow& window);

// The smallest share of its designed size at which a visible text or box is drawn, the zoom of its figure included.
double SmallestTextScale(StageWindow& window);

}  // namespace quorvia::robot
