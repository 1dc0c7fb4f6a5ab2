#pragma once

#include <optional>

#include "core/number_text.h"
#include "core/tables/records.h"
#include "generators/whole_range.h"

// Distance, speed and time. The distance is built from the other two and may pass its bounds a little. There is no
// problem when the bounds allow no whole time.
namespace quorvia {

struct MotionBounds {
  WholeRange Distance;
  WholeRange Speed;
  // A speed in kilometres may have tenths, "12,5 km/giờ"; one in metres or centimetres a minute is whole.
  bool SpeedHasTenths = true;
};

// The bounds of a story of the motion table.
MotionBounds MotionBoundsOf(const MotionRecord& story);

struct Motion {
  ScaledDecimal Distance;  // with at most one decimal, as is the speed
  ScaledDecimal Speed;
  Whole Time = 0;

  // Of a time in minutes.
  Whole Hours() const { return Time / 60; }
};

// A whole time in the unit of the speed. The three names serve the questions after the distance, speed and time.
std::optional<Motion> MakeMotionForDistance(RandomSource& random, const MotionBounds& bounds);
inline constexpr auto& MakeMotionForSpeed = MakeMotionForDistance;
inline constexpr auto& MakeMotionForTime = MakeMotionForDistance;
// A time in minutes, at a whole speed per hour; it is longer than an hour and not whole hours.
std::optional<Motion> MakeMotionInMinutes(RandomSource& random, const MotionBounds& bounds);
// A time of more than 60 minutes, and not whole hours, at a speed per minute.
std::optional<Motion> MakeMotionAtSpeedPerMinute(RandomSource& random, const MotionBounds& bounds);

}  // namespace quorvia
