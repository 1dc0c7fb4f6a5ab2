/*
 * Runs a small state machine that draws one level segment: presses and moves lead from an empty
 * board to a first point, a line that follows the pointer and a finished line. The first point is
 * set in every stage but the empty one and the second only in the finished one, so code that has
 * checked the stage may read them directly.
 */
#include "core/geometry/sketched_line.h"

#include <algorithm>
#include <cmath>

namespace quorvia {

bool SketchedLine::IsOnFirst(QPointF at) const {
  return first_ && std::abs(at.x() - first_->x()) <= kPointTarget.width() / 2 &&
         std::abs(at.y() - first_->y()) <= kPointTarget.height() / 2;
}

// The band along a finished line reaches past its ends as far as the points' own boxes.
bool SketchedLine::IsOnLine(QPointF at) const {
  if (stage_ != Stage::Finished) return false;
  const double left = std::min(first_->x(), second_->x()) - kPointTarget.width() / 2;
  const double right = std::max(first_->x(), second_->x()) + kPointTarget.width() / 2;
  return at.x() >= left && at.x() <= right && std::abs(at.y() - first_->y()) <= kLineTarget / 2;
}

bool SketchedLine::PressWithPencil(QPointF at) {
  switch (stage_) {
    case Stage::Empty:
      first_ = at;
      stage_ = Stage::OnePoint;
      return true;
    case Stage::OnePoint:
      if (!IsOnFirst(at)) return false;
      pointer_ = at;
      stage_ = Stage::Following;
      return true;
    case Stage::Following:
      // The box is tested before the rise, so a press 80 below and 50 beside the first point is
      // ignored, while one 80 below and 500 beside it drops the line.
      if (IsOnFirst(at)) return false;
      if (std::abs(at.y() - first_->y()) > kMostRise) return Cancel();
      // Taking the first point's height makes the line exactly level, which lets IsOnLine measure
      // from one height alone.
      second_ = QPointF(at.x(), first_->y());
      stage_ = Stage::Finished;
      return true;
    case Stage::Finished:
      break;
  }
  return false;
}

bool SketchedLine::PressWithEraser(QPointF at) {
  const bool lone = stage_ == Stage::OnePoint || stage_ == Stage::Following;
  if ((lone && IsOnFirst(at)) || IsOnLine(at)) {
    Clear();
    return true;
  }
  return false;
}

bool SketchedLine::Move(QPointF at) {
  if (stage_ != Stage::Following) return false;
  if (!band_.contains(at)) return Cancel();
  pointer_ = at;
  return true;
}

bool SketchedLine::Cancel() {
  if (stage_ != Stage::Following) return false;
  stage_ = Stage::OnePoint;
  return true;
}

}  // namespace quorvia
