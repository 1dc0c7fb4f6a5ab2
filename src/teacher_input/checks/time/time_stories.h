#pragma once

#include <QDate>

#include "teacher_input/checks/entries.h"

namespace quorvia::input {

// A story of a time of day: the level (1 in minutes, 2 in hours and minutes), what is asked (1 the end, 2 the time
// taken), the wording (0 plain, 1 with minutes to the hour) and the story, 1 to 3.
struct DayStoryChoice {
  Whole Level = 1;
  Whole Asked = 1;
  Whole Wording = 0;
  Whole Story = 1;
};

// The start hours and minutes, then the hours and minutes of the time taken or of the end; an empty entry counts 0.
// Each story keeps to the ranges of its drawn problems. The end is carried at 60 minutes.
void CheckTimeOfDayEntries(const Entries& entries, const DayStoryChoice& choice, Problem& draft);

// Where the second value of a story may lie, for drawing it.
struct TimeRange {
  Whole Least = 0;
  Whole Most = 0;
};
TimeRange StartHours(Whole level, Whole story);
TimeRange DurationHours(Whole level, Whole story);

// A date span: the story, what is asked (1 the end date, 2 the days), the level (1 within the month, 2 within the
// year, 3 any dates) and whether the calendar shows.
struct DateStoryChoice {
  Whole Story = 1;
  Whole Asked = 1;
  Whole Level = 1;
  bool ShowsCalendar = false;
};

// The start date, then the number of days or the end date. A span keeps to the bounds of its level and story, so that
// its answer fits the pupil's box.
void CheckDateSpan(const DateStoryChoice& choice, QDate start, const QString& days, QDate end, Problem& draft);

// A year problem of kinds 1 to 6 (0 for none chosen), with the years, century and position that the kind uses.
struct YearChoice {
  Whole Kind = 0;
  Whole Year = 0;
  Whole SecondYear = 0;
  Whole Century = 0;
  Whole Position = 0;
  bool ShowsCalendar = false;
};
void CheckYearProblem(const YearChoice& choice, QDate today, Problem& draft);

}  // namespace quorvia::input
