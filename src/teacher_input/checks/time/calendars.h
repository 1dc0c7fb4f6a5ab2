#pragma once

#include <QDate>

#include "teacher_input/checks/entries.h"

namespace quorvia::input {

// A calendar question as the teacher chose it: its type, and a month, year, day and weekday of which the type uses
// some. Month 0 and day 0 stand for none chosen.
struct CalendarChoice {
  Whole Type = 1;
  Whole Month = 0;
  Whole Year = 0;
  Whole Day = 0;
  QString Weekday;  // "Thứ hai" ...
};

// On one month of a year that is not named (types 1 to 4), and on a month or a year (types 1 to 8).
void CheckMonthCalendar(const CalendarChoice& choice, Problem& draft);
void CheckYearCalendar(const CalendarChoice& choice, Problem& draft);

// The days of a month, as the day lists offer them; none for month 0.
Whole DaysOfMonth(Whole month, Whole year);

// A date typed as "dd/mm/yyyy"; none when it is no date.
std::optional<QDate> TypedDate(const QString& text);

// A question on the week of a typed date: its type 1 to 6, a day number of that week and a weekday, 1 for Sunday.
void CheckWeek(const QString& date, Whole type, Whole day, Whole weekday, Problem& draft);

}  // namespace quorvia::input
