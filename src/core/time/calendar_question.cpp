/*
 * Makes the two lines and the answer of a calendar question from a topic, which is read from and
 * written back to the slots of a Problem. The kind, less one, picks the wording, while the answer
 * is worked out separately from the calendar. MakeCalendarQuestion returns a question only when
 * both exist.
 */
#include "core/time/calendar_question.h"

#include <array>
#include <span>

#include "core/time/calendar.h"

namespace quorvia {
namespace {

// In the order of the kinds; <d>, <m>, <y> and <t> stand for the day, month, year and weekday.
struct Wording {
  const char* FirstLine;
  const char* SecondLine;
};

// The length of this table decides which kinds may be asked without a year: the first four.
constexpr Wording kWithoutYear[]{
    {"Ngày <d>  tháng <m> là thứ", "mấy? "},
    {"Ngày <t> cuối cùng của", "tháng  <m> là ngày nào?"},
    {"Tháng  <m> có bao nhiêu", "ngày?"},
    {"Tháng <m> có bao nhiêu ngày ", "<t>?"},
};

// Entries must stay in the order of CalendarQuestionKind, as the kind's value less one is the
// index.
constexpr Wording kWithYear[]{
    {"Ngày <d> tháng <m> năm <y>", "là thứ mấy? "}, {"Ngày <t> cuối cùng của tháng ", "<m> năm <y> là ngày nào?"},
    {"Tháng  <m> năm <y> có bao nhiêu", "ngày?"},   {"Tháng  <m> năm <y> có bao nhiêu", "ngày <t>?"},
    {"Năm <y> có bao nhiêu ngày ", "<t>?"},         {"Ngày cuối cùng của năm <y> là", "thứ mấy? "},
    {"Ngày đầu tiên của năm <y>", "là thứ mấy?"},   {"Năm <y> có phải là năm nhuận", "không?"},
};

QString FillIn(QString line, const CalendarTopic& topic) {
  return line.replace("<d>", QString::number(topic.Day))
      .replace("<m>", QString::number(topic.Month))
      .replace("<y>", QString::number(topic.Year))
      .replace("<t>", topic.WeekdayText);
}

// The last day that falls on `weekday`, counted from 1 in a month or year of `day_count` days.
Whole LastDayOn(Whole weekday, Whole first_weekday, Whole day_count) {
  // Adding 7 keeps the remainder from going negative. In a month that begins on Saturday (7), the
  // first Sunday (1) is (1 - 7 + 7) % 7 + 1 = day 2.
  const Whole first = (weekday - first_weekday + 7) % 7 + 1;
  // Steps back from the month's end to a day that is whole weeks after the first: with 31 days and
  // a first Sunday on day 2, 31 - 29 % 7 = 30.
  return day_count - (day_count - first) % 7;
}

Whole CountDaysOn(Whole weekday, Whole first_weekday, Whole day_count) {
  // The n-th such weekday lies within days 7n - 6 to 7n, so dividing the last one by 7 and
  // rounding up counts them: day 30 gives 36 / 7 = 5.
  return (LastDayOn(weekday, first_weekday, day_count) + 6) / 7;
}

// Empty when the question has no answer.
QString AnswerTo(const CalendarTopic& topic) {
  const auto [first_weekday, day_count] = GetMonthInfo(topic.Month, topic.Year);
  const QDate new_year(topic.Year, 1, 1);
  const std::optional<Whole> weekday = WeekdayNamed(topic.WeekdayText);
  switch (topic.Kind) {
    case CalendarQuestionKind::WeekdayOfDay:
      return GetWeekdayText(topic.Day, topic.Month, topic.Year);
    case CalendarQuestionKind::LastSuchWeekday:
      return weekday ? QString::number(LastDayOn(*weekday, first_weekday, day_count)) : QString();
    case CalendarQuestionKind::DaysInMonth:
      return QString::number(day_count);
    case CalendarQuestionKind::WeekdaysInMonth:
      return weekday ? QString::number(CountDaysOn(*weekday, first_weekday, day_count)) : QString();
    case CalendarQuestionKind::WeekdaysInYear:
      // The month's counting serves a whole year too: 366 days from a Tuesday have their last
      // Tuesday on day 365, so 371 / 7 = 53 Tuesdays.
      return weekday ? QString::number(CountDaysOn(*weekday, WeekdayOf(new_year), new_year.daysInYear())) : QString();
    case CalendarQuestionKind::LastDayOfYear:
      return GetWeekdayText(31, 12, topic.Year);
    case CalendarQuestionKind::FirstDayOfYear:
      return GetWeekdayText(1, 1, topic.Year);
    case CalendarQuestionKind::LeapYear:
      return QDate::isLeapYear(topic.Year) ? "Có" : "Không";
  }
  return {};
}

}  // namespace

CalendarTopic CalendarTopic::From(const Problem& problem) {
  return {.WithYear = problem.CalendarWithYear != 0,
          .Kind = static_cast<CalendarQuestionKind>(problem.QuestionType),
          .Day = problem.CalendarDay,
          .Month = problem.CalendarMonth,
          .Year = problem.CalendarYear,
          .WeekdayText = problem.CalendarWeekdayText};
}

void CalendarTopic::StoreIn(Problem& problem) const {
  problem.CalendarWithYear = WithYear ? 1 : 0;
  problem.QuestionType = static_cast<Whole>(Kind);
  problem.CalendarDay = Day;
  problem.CalendarMonth = Month;
  problem.CalendarYear = Year;
  problem.CalendarWeekdayText = WeekdayText;
}

std::optional<CalendarQuestion> MakeCalendarQuestion(const CalendarTopic& topic) {
  const auto wordings = topic.WithYear ? std::span<const Wording>(kWithYear) : std::span<const Wording>(kWithoutYear);
  const int index = static_cast<int>(topic.Kind) - 1;
  const QString answer = AnswerTo(topic);
  // The answer alone is not enough: a leap-year question has one even without a year, but its
  // index 7 is beyond the four wordings there.
  if (index < 0 || index >= std::ssize(wordings) || answer.isEmpty()) return std::nullopt;
  return CalendarQuestion{FillIn(wordings[index].FirstLine, topic), FillIn(wordings[index].SecondLine, topic), answer};
}

}  // namespace quorvia
