#include "core/geometry/compass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvia::compass {
namespace {

// Beyond this the compass cannot follow, and within it of an end of the circle the pencil takes the pointer's
// direction; elsewhere it keeps the pointer's column.
constexpr double kFollow = 700;
// A pencil point this near an extreme, along the circle, reaches it.
constexpr double kNear = 100;

}  // namespace

QString RadiusText(double centimetres) { return QString::number(centimetres).replace(u'.', u','); }

int DrawnRadius(double centre_x, double pointer_x) {
  return static_cast<int>(std::nearbyint(std::abs(pointer_x - centre_x)));
}

bool IsLevel(double centre_y, double pointer_y) { return std::abs(centre_y - pointer_y) <= kLevelTolerance; }

bool IsRadiusRight(int drawn, double centimetres) {
  return std::abs(drawn - kTwipsPerCentimetre * centimetres) <= kRadiusTolerance;
}

bool Trace::IsBeyond(QPointF pointer) const {
  return pointer.x() < centre_.x() - radius_ - kFollow || pointer.x() > centre_.x() + radius_ + kFollow;
}

std::optional<QPointF> Trace::PencilAt(QPointF pointer) const {
  const double cx = centre_.x();
  const double cy = centre_.y();
  const double r = radius_;
  const double x = pointer.x();
  const double dist = std::hypot(pointer.x() - cx, pointer.y() - cy);
  const bool near_right = cx + r - kFollow < x && x < cx + r + kFollow;
  const bool near_left = cx - r - kFollow <= x && x <= cx - r + kFollow;
  if ((near_right || near_left) && dist == 0) return std::nullopt;
  const double a = near_right || near_left ? cx + (x - cx) * r / dist : x;
  const double rise = std::sqrt(std::max(0.0, r * r - (a - cx) * (a - cx)));
  return QPointF(a, pointer.y() <= cy ? cy - rise : cy + rise);
}

void Trace::Begin(QPointF pencil) {
  runs_.push_back({pencil});
  CoverArc(AngleOf(pencil), AngleOf(pencil));
}

bool Trace::Follow(QPointF pointer) {
  const std::optional<QPointF> pencil = PencilAt(pointer);
  if (!pencil) return false;
  if (runs_.empty()) return Begin(*pencil), true;
  CoverArc(AngleOf(runs_.back().back()), AngleOf(*pencil));
  runs_.back().push_back(*pencil);
  return true;
}

void Trace::Clear() {
  runs_.clear();
  std::fill(std::begin(reached_), std::end(reached_), false);
  covered_.reset();
}

double Trace::AngleOf(QPointF point) const {
  return std::atan2(centre_.y() - point.y(), point.x() - centre_.x()) * 180 / std::numbers::pi;
}

// The degrees that the shorter arc passes over, and the extremes at 180 (left), 0 (right), 90 (top) and 270 degrees
// (bottom) that it passes or that lie within a short way along the circle of its ends.
void Trace::CoverArc(double from, double to) {
  const double sweep = std::remainder(to - from, 360.0);
  const double start = from + std::min(0.0, sweep);
  for (double degree = std::floor(start); degree < start + std::abs(sweep); ++degree) {
    covered_[static_cast<std::size_t>(std::fmod(std::fmod(degree, 360.0) + 360.0, 360.0))] = true;
  }
  const double slack = radius_ > 0 ? kNear / radius_ * 180 / std::numbers::pi : 0;
  const double extremes[] = {180, 0, 90, 270};
  for (int i = 0; i < 4; ++i) {
    // How far along the arc, from its start, the extreme lies.
    const double along = std::remainder(extremes[i] - from, 360.0);
    const double low = std::min(0.0, sweep) - slack;
    const double high = std::max(0.0, sweep) + slack;
    if (along >= low && along <= high) reached_[i] = true;
  }
}

}  // namespace quorvia::compass
