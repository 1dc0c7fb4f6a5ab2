/*
 * Checks the calendar questions that a teacher sets and writes them to the draft. The month and
 * the year checks each demand the fields that the question's type uses, then hand over to one
 * shared writer. The week check instead parses a typed date, works out its week and fits the
 * chosen day to it.
 */
#include "teacher_input/checks/time/calendars.h"

#include <algorithm>

#include "core/time/calendar.h"

namespace quorvia::input {
namespace {

constexpr auto kNotEnough = "Dữ liệu chưa chọn đủ";

// The order matters: the year check takes each type up to kWeekdaysInMonth as one that needs a
// month.
enum Type { kWeekdayOfDay = 1, kLastSuchWeekday, kDaysInMonth, kWeekdaysInMonth, kWeekdaysInYear, kLastDay, kFirstDay };

// The month is passed apart from the choice because the year check may replace the chosen one.
void Write(const CalendarChoice& choice, bool with_year, Whole month, Problem& draft) {
  draft.CalendarWithYear = with_year ? 1 : 0;
  draft.QuestionType = choice.Type;
  draft.CalendarMonth = month;
  draft.CalendarYear = choice.Year;
  draft.CalendarDay = choice.Day;
  draft.CalendarWeekdayText = choice.Weekday.toLower();
}

}  // namespace

Whole DaysOfMonth(Whole month, Whole year) {
  // Built on the first of the month, so that leap years count: February gives 29 for 2024 and 28
  // for 2023. The range test answers 0 for month 0 before a date is made.
  return month >= 1 && month <= 12 ? QDate(static_cast<int>(year), static_cast<int>(month), 1).daysInMonth() : 0;
}

void CheckMonthCalendar(const CalendarChoice& choice, Problem& draft) {
  Require(choice.Month != 0, "Chưa chọn tháng");
  if (choice.Type == kWeekdayOfDay) Require(choice.Day != 0, "Bạn chưa chọn đủ dữ liệu");
  if (choice.Type == kLastSuchWeekday || choice.Type == kWeekdaysInMonth) {
    Require(!choice.Weekday.isEmpty(), "Bạn chưa chọn đủ dữ liệu");
  }
  // The flag says that the year is not used, though choice.Year is still copied.
  Write(choice, false, choice.Month, draft);
}

void CheckYearCalendar(const CalendarChoice& choice, Problem& draft) {
  const bool needs_month = choice.Type <= kWeekdaysInMonth;
  const bool needs_day = choice.Type == kWeekdayOfDay;
  const bool needs_weekday =
      choice.Type == kLastSuchWeekday || choice.Type == kWeekdaysInMonth || choice.Type == kWeekdaysInYear;
  Require(choice.Year != 0 && (!needs_month || choice.Month != 0) && (!needs_day || choice.Day != 0) &&
              (!needs_weekday || !choice.Weekday.isEmpty()),
          kNotEnough);
  // The first and the last day of a year are shown on the page of their month.
  const Whole month = choice.Type == kLastDay ? 12 : choice.Type == kFirstDay ? 1 : choice.Month;
  Write(choice, true, month, draft);
}

std::optional<QDate> TypedDate(const QString& text) {
  const QStringList parts = text.trimmed().split(u'/');
  if (parts.size() != 3) return std::nullopt;
  std::array<Whole, 3> numbers{};
  for (int i = 0; i < 3; ++i) {
    const std::optional<Whole> number = DigitsNumber(parts[i]);
    // One-digit days and months pass, as in 5/9/2026, but a two-digit year is read as it stands,
    // not as 20xx. The length limits also keep the numbers small enough for the casts to int
    // below.
    if (!number || parts[i].size() > (i == 2 ? 4 : 2)) return std::nullopt;
    numbers[i] = *number;
  }
  const QDate date(static_cast<int>(numbers[2]), static_cast<int>(numbers[1]), static_cast<int>(numbers[0]));
  // Each part may be a number and the whole still no date, as 31/02/2026.
  if (!date.isValid() || numbers[2] < 1) return std::nullopt;
  return date;
}

void CheckWeek(const QString& date, Whole type, Whole day, Whole weekday, Problem& draft) {
  // A box left as "__/__/____" comes out empty here and gets its own message. The parsing below
  // takes the original text, since it needs the slashes.
  const QString typed = QString(date).remove(u'_').remove(u'/').trimmed();
  Require(!typed.isEmpty(), "Bạn chưa nhập ngày");
  const std::optional<QDate> today = TypedDate(date);
  Require(today.has_value(), "Ngày không hợp lệ. Hãy viết ngày theo dạng ngày/tháng/năm, ví dụ 05/09/2026.");
  const std::array<Whole, 7> week = FillWeekDays(*today);
  // The day must be one of the week of the date in the box, whenever its list was last filled.
  draft.CalendarDay = std::ranges::find(week, day) == week.end() ? week.front() : day;
  draft.TodayDate = *today;
  draft.QuestionType = type;
  draft.ResultPlaces = weekday;
}

}  // namespace quorvia::input
