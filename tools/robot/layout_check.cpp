#include "robot/layout_check.h"

#include <cmath>

#include "platform/stage/screen.h"
#include "platform/stage/stage_window.h"

namespace quorvia::robot {
namespace {

// Neighbours may touch; this is about two pixels of a projector.
constexpr double kTolerance = 20;

struct Placed {
  const Item* Thing;
  QRectF Area;  // on the stage
  QString Description;
};

bool Overlap(const Placed& a, const Placed& b) {
  if (a.Thing->isAncestorOf(b.Thing) || b.Thing->isAncestorOf(a.Thing)) return false;
  const QRectF common = a.Area & b.Area;
  return common.width() > kTolerance && common.height() > kTolerance;
}

bool Holds(const QRectF& outer, const QRectF& inner) {
  return outer.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(inner);
}

}  // namespace

QStringList LayoutFaults(StageWindow& window) {
  QStringList faults;
  for (const QString& path : window.Display().Media().TakeMissing()) faults.append("not found: " + path);

  const Item* board = window.Find("PicTable");
  std::vector<Placed> placed;
  for (const QGraphicsItem* graphics_item : window.scene()->items(Qt::AscendingOrder)) {
    const auto* item = static_cast<const Item*>(graphics_item);
    if (!item->isVisible()) continue;
    const std::optional<Footprint> footprint = item->Occupies();
    const Placed thing{item, item->mapRectToScene(footprint ? footprint->Area : item->Rect()),
                       footprint ? footprint->Description : ("item " + item->objectName()).trimmed()};
    if (thing.Area.isEmpty()) continue;

    if (board && board->isAncestorOf(item) && !Holds(board->Area(), thing.Area)) {
      faults.append("outside the board: " + thing.Description);
    }
    if (!footprint) continue;
    if (!Holds(StageWindow::kStage, thing.Area)) faults.append("outside the stage: " + thing.Description);
    if (footprint->IsCutOff) faults.append("cut off: " + thing.Description);
    for (const Placed& other : placed) {
      if (Overlap(thing, other)) faults.append("overlap: " + other.Description + " and " + thing.Description);
    }
    placed.push_back(thing);
  }
  return faults;
}

double SmallestTextScale(StageWindow& window) {
  double smallest = 1;
  for (const QGraphicsItem* graphics_item : window.scene()->items()) {
    const auto* item = static_cast<const Item*>(graphics_item);
    if (!item->isVisible()) continue;
    const std::optional<Footprint> footprint = item->Occupies();
    if (!footprint || footprint->Area.isEmpty()) continue;
    const QTransform zoom = item->sceneTransform();
    smallest = std::min(smallest, footprint->Shrink * std::sqrt(std::abs(zoom.determinant())));
  }
  return smallest;
}

}  // namespace quorvia::robot
