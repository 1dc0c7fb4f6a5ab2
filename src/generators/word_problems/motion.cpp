#include "generators/word_problems/motion.h"

#include "generators/attempt.h"

namespace quorvia {
namespace {

constexpr Whole kMinutesPerHour = 60;
// A time of one hour, or one minute, would give the speed or the distance away: the question would answer itself.
constexpr Whole kFewestWholeUnits = 2;

// A time in minutes that is told in hours and minutes has both: it is longer than an hour, and not whole hours.
bool HasHoursAndMinutes(Whole minutes) { return minutes > kMinutesPerHour && minutes % kMinutesPerHour != 0; }

// With a `least_time` of an hour, the time is in minutes and is told in hours and minutes.
std::optional<Motion> DrawWholeTime(RandomSource& random, const MotionBounds& bounds, Whole least_time) {
  return FirstSoundAttempt(random, [&](DrawAttempt& draw) {
    const auto [shortest, longest] = bounds.Distance;
    const Whole whole_speed = draw.From(bounds.Speed.WithoutZero().UpTo(longest / least_time));
    const Whole time = draw.Cofactor(whole_speed, {std::max(shortest, least_time * whole_speed), longest});
    draw.Require(least_time < kMinutesPerHour || HasHoursAndMinutes(time));
    const Whole tenths = 10 * whole_speed + (!bounds.SpeedHasTenths || random.Heads() ? 0 : random.RandomBetween(1, 9));
    return Motion{ScaledDecimal{tenths * time, 1}.Trimmed(), ScaledDecimal{tenths, 1}.Trimmed(), time};
  });
}

// A positive multiple of `step` from the last one not above `range` / `divisor` to the first one not below it.
Whole DrawMultipleAround(DrawAttempt& draw, Whole step, WholeRange range, Whole divisor = 1) {
  const WholeRange steps{range.Low / (step * divisor), DivideRoundingUp(range.High, step * divisor)};
  return step * draw.From(steps.WithoutZero());
}

}  // namespace

MotionBounds MotionBoundsOf(const MotionRecord& story) {
  constexpr Whole kKilometreLevel = 6;  // of the table's length units, from the millimetre
  return {{story.LeastDistance, story.MostDistance},
          {story.LeastSpeed, story.MostSpeed},
          story.LengthUnitLevel == kKilometreLevel};
}

std::optional<Motion> MakeMotionForDistance(RandomSource& random, const MotionBounds& bounds) {
  return DrawWholeTime(random, bounds, kFewestWholeUnits);
}

std::optional<Motion> MakeMotionInMinutes(RandomSource& random, const MotionBounds& bounds) {
  return FirstSoundAttempt(random, [&](DrawAttempt& draw) {
    // When 6 divides speed x minutes, a sixtieth of it has at most one decimal.
    const Whole speed_step = random.Heads() ? 2 : 3;
    const Whole speed = DrawMultipleAround(draw, speed_step, bounds.Speed);
    const WholeRange products{bounds.Distance.Low * kMinutesPerHour, bounds.Distance.High * kMinutesPerHour};
    const Whole minutes = DrawMultipleAround(draw, 6 / speed_step, products, speed);
    draw.Require(HasHoursAndMinutes(minutes));
    return Motion{ScaledDecimal{speed * minutes / 6, 1}.Trimmed(), {speed}, minutes};
  });
}

std::optional<Motion> MakeMotionAtSpeedPerMinute(RandomSource& random, const MotionBounds& bounds) {
  return DrawWholeTime(random, bounds, kMinutesPerHour);
}

}  // namespace quorvia
