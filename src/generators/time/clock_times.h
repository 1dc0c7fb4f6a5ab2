#pragma once

#include "generators/code_table.h"

// Times to read from a clock, by the five levels of the clock exercise.
namespace quorvia {

void AddClockCodes(CodeTable& table);

// How a clock question tells its time, as the problem's `ProblemKind` holds it: read plainly, by the whole day or
// with the part of the day; told both ways; told also as minutes to the next hour (to 1 o'clock after noon or
// midnight); told as half past.
enum ClockQuestionKind : Whole {
  kByTheWholeDay = 1,         // 14 giờ 15 phút
  kWithThePartOfTheDay = 2,   // 2 giờ 15 phút chiều
  kWholeDayAsPartOfDay = 3,   // 14 giờ 15 phút hay 2 giờ 15 phút chiều
  kPartOfDayAsWholeDay = 4,   // 2 giờ 15 phút chiều hay 14 giờ 15 phút
  kAsMinutesToTheHour = 5,    // 7 giờ 40 phút hay 8 giờ kém 20 phút
  kFromMinutesToTheHour = 6,  // 8 giờ kém 20 phút hay 7 giờ 40 phút
  kAsMinutesToOne = 7,        // 12 giờ 40 phút hay 1 giờ kém 20 phút chiều
  kHalfPast = 8,              // 7 giờ rưỡi hay 7 giờ 30 phút
};
// From this ClockLevel on, the code draws the kind of question with the time; below it, the window chooses it.
inline constexpr Whole kFirstLevelOfDrawnKinds = 4;

struct ClockTime {
  Whole Hour = 0;  // 1 to 24
  Whole Minute = 0;
};

// Whole hours; grade 1 knows only those up to 12.
ClockTime MakeClockTime1226(RandomSource& random, int grade);
// Whole hours of the whole day.
ClockTime MakeClockTimeT2101(RandomSource& random);
// Steps of five minutes up to the half hour.
ClockTime MakeClockTimeT2201(RandomSource& random);
// Steps of five minutes.
ClockTime MakeClockTimeT3101(RandomSource& random);
// Any minute.
ClockTime MakeClockTimeT3202(RandomSource& random);

}  // namespace quorvia
