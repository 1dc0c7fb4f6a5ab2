#pragma once

#include <QDate>

#include "core/time/calendar_question.h"
#include "generators/code_table.h"

// Dates and years near `today`.
namespace quorvia {

void AddCalendarCodes(CodeTable& table);

// A question of kinds 1 to 4 on one month, whose year is not named.
CalendarTopic MakeCalendarDateT2102(RandomSource& random, QDate today);
// A question of any kind on a month and its year.
CalendarTopic MakeCalendarDateT3201(RandomSource& random, QDate today);

struct DateSpan {
  QDate Start;
  Whole Days = 0;

  QDate End() const { return Start.addDays(Days); }
  void StoreIn(Problem& problem) const;
};

// `story` is one of `date_story`; the shuttle's flight may go back to 1990.
DateSpan MakeDateSpanInMonth(RandomSource& random, QDate today, Whole story);  // within a month
DateSpan MakeDateSpanInYear(RandomSource& random, QDate today, Whole story);   // within a year
DateSpan MakeDateSpanOf100Days(RandomSource& random, QDate today,
                               Whole story);  // up to 100 days, perhaps over New Year

// The years of a problem; a year has a text when it is that of an event.
struct YearProblem {
  DatedEvent First;
  DatedEvent Second;

  Whole Century() const;
  Whole Difference() const { return std::abs(First.Year - Second.Year); }
};

// By the `kind` of the year question (`year_question`): for a century or the n-th year of one, any year up to 3000; for
// a leap year, a past year; for the century of an event, an event; for how long ago, an event and this year; for
// how far apart, an event of history and an invention.
YearProblem MakeYearProblem(RandomSource& random, QDate today, Whole kind);

}  // namespace quorvia
