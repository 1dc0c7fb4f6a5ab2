#pragma once

#include <QString>

#include <optional>

#include "core/problem.h"

namespace quorvia {

// The values are those of the slot QuestionType. The last four need a calendar that shows the year.
enum class CalendarQuestionKind {
  WeekdayOfDay = 1,
  LastSuchWeekday,
  DaysInMonth,
  WeekdaysInMonth,
  WeekdaysInYear,
  LastDayOfYear,
  FirstDayOfYear,
  LeapYear,
};

// What a calendar question is about.
struct CalendarTopic {
  bool WithYear = false;  // whether the question names the year
  CalendarQuestionKind Kind = CalendarQuestionKind::WeekdayOfDay;
  Whole Day = 0;
  Whole Month = 0;
  Whole Year = 0;
  QString WeekdayText;

  static CalendarTopic From(const Problem& problem);
  void StoreIn(Problem& problem) const;
};

struct CalendarQuestion {
  QString FirstLine;
  QString SecondLine;
  QString Answer;
};

// None for a kind that the calendar does not know, and for a question about a weekday that does not exist.
std::optional<CalendarQuestion> MakeCalendarQuestion(const CalendarTopic& topic);

}  // namespace quorvia
