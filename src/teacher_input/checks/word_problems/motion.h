#pragma once

#include "generators/word_problems/motion.h"
#include "teacher_input/checks/entries.h"

namespace quorvia::input {

// What the teacher gave for a motion problem: what is asked (1 the speed, 2 the distance, 3 the time), how a time is
// asked (0 a whole number of its unit, 1 minutes turned into hours and minutes, 2 a fraction of an hour), and the
// boxes of the distance, the speed and the time, of which the one asked is worked out.
struct MotionEntries {
  Whole Question = 1;
  Whole TimeForm = 0;
  QString Distance;
  QString Speed;
  QString Time;
};

struct MotionValues {
  ScaledDecimal Distance;
  ScaledDecimal Speed;
  Whole Time = 0;  // in minutes for a time asked in hours and minutes
};

// The asked quantity worked out exactly from the other two, or a refusal: a time is a natural number, the distance
// is the speed times the time (a sixtieth of it for a fraction of an hour), and none of them is 0.
MotionValues CheckMotion(const MotionEntries& entries);
// The asked quantity as its box shows it, or empty while the other two give none.
QString WorkedOutEntry(const MotionEntries& entries);
// The distance and the speed, typed or worked out, keep to the ranges of the story that tells them: no bicycle goes
// at the speed of a car.
void CheckStoryBounds(const MotionValues& values, const MotionBounds& story);
// The checks and the slots of the draft, for the story at `story` in the motion table, with its ranges.
void CheckMotionDraft(const MotionEntries& entries, Whole story, const MotionBounds& bounds, Problem& draft);

}  // namespace quorvia::input
