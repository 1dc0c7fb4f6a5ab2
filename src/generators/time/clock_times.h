#pragma once

#include "generators/code_table.h"

// Times to read from a clock, by the five levels of the clock exercise.
namespace quorvia {

void AddClockCodes(CodeTable& table);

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
