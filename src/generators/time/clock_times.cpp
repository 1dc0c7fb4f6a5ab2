/*
 * Draws times for the clock codes and stores them with the level of the exercise. Each code pairs
 * a level with a way to make a time and, from level 4 on, a way to choose a question that suits
 * that time. The time is drawn first, because the choice of question reads its hour and minute.
 */
#include "generators/time/clock_times.h"

#include "generators/whole_range.h"

namespace quorvia {
namespace {

constexpr WholeRange kAllDay{1, 24};
constexpr WholeRange kUntilNoon{1, 12};
constexpr WholeRange kAfterNoon{13, 24};

// Draws the minute as a multiple of the step: 30 to 55 by 5 becomes 6 to 11, times 5. The low end
// should be a multiple of the step, as the division rounds down. The braces fix the order of the
// draws, hour before minute.
ClockTime DrawTime(RandomSource& random, WholeRange hours, WholeRange minutes = {}, Whole minute_step = 5) {
  return {hours.Draw(random),
          minute_step * random.RandomBetween(minutes.Low / minute_step, minutes.High / minute_step)};
}

ClockTime MakeClockTimeT3101b(RandomSource& random) {
  return {kAllDay.Draw(random), random.RandomItem({0, 5, 10, 15, 20, 30, 35, 40, 45, 50, 55})};
}

// The kinds of question that fit a time, of those that the codes of a level draw.
Whole PlainKind(RandomSource& random, ClockTime) { return random.RandomBetween(kByTheWholeDay, kWithThePartOfTheDay); }

Whole WholeDayKind(RandomSource& random, ClockTime) {
  return random.RandomBetween(kWholeDayAsPartOfDay, kPartOfDayAsWholeDay);
}

// Expects a minute of 30 or more. 7:30 is half past; 12:40 and 24:40 are told as minutes to one;
// 7:40 gets one of the two kinds that count down to the next hour.
Whole SecondHalfKind(RandomSource& random, ClockTime time) {
  if (time.Minute == 30) return kHalfPast;
  return time.Hour % 12 == 0 ? kAsMinutesToOne : random.RandomBetween(kAsMinutesToTheHour, kFromMinutesToTheHour);
}

// Before the half hour, 24:10 gets only the part of the day, 9:10 kind 1 or 2, and 14:15 kind 2, 3
// or 4.
Whole AnyFittingKind(RandomSource& random, ClockTime time) {
  if (time.Minute < 30) {
    if (time.Hour == 24) return kWithThePartOfTheDay;
    return time.Hour <= 12 ? PlainKind(random, time) : random.RandomBetween(kWithThePartOfTheDay, kPartOfDayAsWholeDay);
  }
  // The minute is at least 30 from here on, as SecondHalfKind needs. Hours 12 and 24 leave here
  // too, so the last draw, kinds 2 to 6, is for hours 13 to 23.
  if (time.Minute == 30 || time.Hour % 12 == 0) return SecondHalfKind(random, time);
  return time.Hour < 12 ? random.RandomItem<Whole>(
                              {kByTheWholeDay, kWithThePartOfTheDay, kAsMinutesToTheHour, kFromMinutesToTheHour})
                        : random.RandomBetween(kWithThePartOfTheDay, kFromMinutesToTheHour);
}

void Store(Problem& problem, Whole level, ClockTime time) {
  problem.ClockLevel = level;
  problem.ClockHour = time.Hour;
  problem.ClockMinute = time.Minute;
}

using TimeMaker = std::function<ClockTime(RandomSource&)>;

TimeMaker Times(WholeRange hours, WholeRange minutes = {}, Whole minute_step = 5) {
  return [=](RandomSource& random) { return DrawTime(random, hours, minutes, minute_step); };
}

// A row without ChooseKind leaves the problem's kind unset by this code.
struct ClockCode {
  const char* Code;
  Whole Level;
  TimeMaker MakeTime;
  Whole (*ChooseKind)(RandomSource&, ClockTime) = nullptr;  // below kFirstLevelOfDrawnKinds the window chooses it
};

}  // namespace

ClockTime MakeClockTime1226(RandomSource& random, int grade) {
  return DrawTime(random, grade == 1 ? kUntilNoon : kAllDay);
}

ClockTime MakeClockTimeT2101(RandomSource& random) { return DrawTime(random, kAllDay); }

ClockTime MakeClockTimeT2201(RandomSource& random) { return DrawTime(random, kAllDay, {0, 30}); }

ClockTime MakeClockTimeT3101(RandomSource& random) { return DrawTime(random, kAllDay, {0, 55}); }

ClockTime MakeClockTimeT3202(RandomSource& random) { return DrawTime(random, kAllDay, {0, 59}, 1); }

void AddClockCodes(CodeTable& table) {
  // Added apart from the rows because it needs the grade, which comes from the run context.
  table.Add("1226", [](RunContext& context) {
    Store(context.CurrentProblem, 1, MakeClockTime1226(context.Random, context.ActionGrade));
  });

  const ClockCode codes[]{
      {"T2101", 2, MakeClockTimeT2101},
      {"T2101a", 2, Times(kUntilNoon)},
      {"T2101b", 2, Times(kAfterNoon)},
      {"T2201", 3, MakeClockTimeT2201},
      {"T2201a", 3, Times(kUntilNoon, {0, 25})},
      {"T2201b", 3, Times(kAfterNoon, {0, 30})},
      {"T3101", 4, MakeClockTimeT3101, AnyFittingKind},
      {"T3101a", 4, Times(kUntilNoon, {0, 55}), PlainKind},
      {"T3101b", 4, MakeClockTimeT3101b, WholeDayKind},
      {"T3101c", 4, Times(kUntilNoon, {30, 55}), SecondHalfKind},
      {"T3202", 5, MakeClockTimeT3202, AnyFittingKind},
      {"T3202a", 5, Times(kUntilNoon, {0, 59}, 1), PlainKind},
      {"T3202b", 5, MakeClockTimeT3202, WholeDayKind},
      {"T3202c", 5, Times(kAllDay, {30, 59}, 1), SecondHalfKind},
  };
  for (const ClockCode& row : codes) {
    // Captures the row by value, as the array ends with this function.
    table.Add(row.Code, [row](Problem& problem, RandomSource& random) {
      const ClockTime time = row.MakeTime(random);
      Store(problem, row.Level, time);
      if (row.ChooseKind) problem.ProblemKind = row.ChooseKind(random, time);
    });
  }
}

}  // namespace quorvia
