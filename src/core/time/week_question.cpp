/*
 * Makes the question, prompt and answer for one of six questions about the current week. The
 * topic's date gives today's weekday and the seven day numbers of its week, Monday first. The two
 * place helpers translate between positions in that array and Sunday-first weekdays. The chosen
 * kind then picks the text.
 */
#include "core/time/week_question.h"

#include <algorithm>

#include "core/text.h"
#include "core/time/calendar.h"

namespace quorvia {
namespace {

// The Sunday-first weekday of a place in the week from Monday (0) to Sunday (6).
Whole WeekdayAtPlace(int place) { return (place + 1) % 7 + 1; }
// Adding 5 instead of subtracting 2 keeps the dividend positive: Sunday (1) gives 6, Monday (2)
// gives 0.
int PlaceOfWeekday(Whole weekday) { return static_cast<int>((weekday + 5) % 7); }

}  // namespace

std::optional<WeekQuestion> MakeWeekQuestion(const WeekTopic& topic) {
  const QDate today = topic.Today;
  if (!today.isValid()) return std::nullopt;
  const QString today_name = WeekdayName(WeekdayOf(today));
  const std::array<Whole, 7> week = FillWeekDays(today);
  switch (topic.Kind) {
    case WeekQuestionKind::Today:
      return WeekQuestion{"Hôm nay là thứ mấy?", "Hôm nay là:", today_name};
    case WeekQuestionKind::WeekdayOfDay: {
      // Seven dates in a row never share a day number, so the first match is the only one, even
      // across a month's end.
      const auto place = std::ranges::find(week, topic.Day) - week.begin();
      if (place == std::ssize(week)) return std::nullopt;
      return WeekQuestion{QString("Ngày  %1 là thứ mấy?").arg(topic.Day), QString("Ngày  %1 là:").arg(topic.Day),
                          WeekdayName(WeekdayAtPlace(static_cast<int>(place)))};
    }
    case WeekQuestionKind::DayOfWeekday: {
      // Checked before the lookup, since the modulo would turn 8 into Sunday's place, 6.
      if (topic.Weekday < 1 || topic.Weekday > 7) return std::nullopt;
      const QString weekday = Capitalised(WeekdayName(topic.Weekday));
      return WeekQuestion{weekday + " là ngày bao nhiêu?",
                          weekday + " là ngày:", QString::number(week[PlaceOfWeekday(topic.Weekday)]), false};
    }
    case WeekQuestionKind::Tomorrow:
      return WeekQuestion{QString("Hôm nay là %1, ngày mai là thứ mấy?").arg(today_name),
                          "Ngày mai là:", Capitalised(WeekdayName(WeekdayOf(today.addDays(1))))};
    case WeekQuestionKind::Yesterday:
      return WeekQuestion{QString("Hôm nay là %1, hôm qua là thứ mấy?").arg(today_name),
                          "Hôm qua là:", Capitalised(WeekdayName(WeekdayOf(today.addDays(-1))))};
    case WeekQuestionKind::DayOfToday:
      return WeekQuestion{"Hôm nay là ngày bao nhiêu?", "Hôm nay là ngày:", QString::number(today.day()), false};
  }
  return std::nullopt;
}

}  // namespace quorvia
