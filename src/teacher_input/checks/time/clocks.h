#pragma once

#include "teacher_input/checks/entries.h"

namespace quorvia::input {

// What the teacher chose above the hour and the minutes.
struct ClockChoices {
  Whole Layout = 1;  // 1 a clock alone, 2 a clock beside a child's activity
  Whole Level = 1;   // 1 to 5
  Whole Face = 1;    // 1 to 5
};

// The hour and the minutes of a clock to read. Every test is made, and the last that fails is told. Levels 1 and 2
// read whole hours only; an activity needs an hour at which children do one.
void CheckClock(const Entries& entries, const ClockChoices& choices, Problem& draft);

}  // namespace quorvia::input
