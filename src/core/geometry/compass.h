#pragma once

#include <QPointF>
#include <QString>

#include <bitset>
#include <optional>
#include <vector>

// A compass on a board of twips, y growing downwards: its point stands on a centre, its pencil a fixed radius away,
// and as the pupil turns it the pencil leaves a trace on the circle. The trace covers the circle's leftmost,
// rightmost, top and bottom parts once it has passed them, and it is a whole circle once it has gone nearly all the
// way round, as a compass turned by hand goes.
namespace quorvia::compass {

inline constexpr double kTwipsPerCentimetre = 840;
// The radii, in centimetres, of the circles that the pupil draws, which the teacher chooses among.
inline constexpr double kRadii[] = {1, 1.5, 2, 2.5, 3};
// "1,5".
QString RadiusText(double centimetres);
// How far the drawn radius may miss the one asked for.
inline constexpr double kRadiusTolerance = 50;
// How far the pointer may stand from the centre's height when the radius is fixed.
inline constexpr double kLevelTolerance = 70;
// The degrees of the circle that a whole circle's trace covers, at the least.
inline constexpr int kWholeTurn = 350;

// The drawn radius in whole twips, from the centre and the pointer across: halves go to the even neighbour.
int DrawnRadius(double centre_x, double pointer_x);
bool IsLevel(double centre_y, double pointer_y);
bool IsRadiusRight(int drawn, double centimetres);

class Trace {
 public:
  Trace(QPointF centre, int radius) : centre_(centre), radius_(radius) {}

  QPointF Centre() const { return centre_; }
  int Radius() const { return radius_; }

  // Whether the pointer is too far to the side for the compass to follow: the turning stops.
  bool IsBeyond(QPointF pointer) const;
  // The point of the circle that the pencil takes for the pointer; none at the centre, which has no direction.
  std::optional<QPointF> PencilAt(QPointF pointer) const;

  // The pencil starts, or starts again after a pause, from here.
  void Begin(QPointF pencil);
  // The pencil moves on to the point for this pointer, drawing the shorter arc from where it was. False when the
  // pointer gives no point.
  bool Follow(QPointF pointer);

  // Each run of pencil points, one for each turning.
  const std::vector<std::vector<QPointF>>& Runs() const { return runs_; }
  bool ReachedLeft() const { return reached_[0]; }
  bool ReachedRight() const { return reached_[1]; }
  bool ReachedTop() const { return reached_[2]; }
  bool ReachedBottom() const { return reached_[3]; }
  // The whole degrees of the circle that the trace has passed over, in any runs and either way.
  int CoveredDegrees() const { return static_cast<int>(covered_.count()); }
  bool IsWhole() const { return CoveredDegrees() >= kWholeTurn; }
  void Clear();

  // The angle of a point seen from the centre, in degrees from the right and counter-clockwise as on paper.
  double AngleOf(QPointF point) const;

 private:
  void CoverArc(double from, double to);

  QPointF centre_;
  int radius_;
  std::vector<std::vector<QPointF>> runs_;
  bool reached_[4] = {false, false, false, false};
  std::bitset<360> covered_;
};

}  // namespace quorvia::compass
