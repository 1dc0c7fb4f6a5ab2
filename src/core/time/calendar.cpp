/*
 * Works out weekdays, month lengths and calendar pages with QDate. WeekdayOf turns Qt's numbering
 * into the Sunday-first one that the names and the page rely on.
 */
#include "core/time/calendar.h"

#include <QRegularExpression>

#include <numeric>

#include "core/text.h"

namespace quorvia {
namespace {

constexpr std::array kWeekdayNames{"chủ nhật", "thứ hai", "thứ ba", "thứ tư", "thứ năm", "thứ sáu", "thứ bảy"};

}  // namespace

MonthInfo GetMonthInfo(Whole month, Whole year) {
  // Starting from January lets addMonths carry over the year's ends, which a QDate built from
  // month 0 or 13 would not.
  const QDate first = QDate(year, 1, 1).addMonths(month - 1);
  return {WeekdayOf(first), first.daysInMonth()};
}

// Qt counts Monday as 1 and Sunday as 7: Sunday gives 7 % 7 + 1 = 1, Monday 2.
Whole WeekdayOf(QDate date) { return date.dayOfWeek() % 7 + 1; }

QString WeekdayName(Whole weekday) { return kWeekdayNames[weekday - 1]; }

std::optional<Whole> WeekdayNamed(const QString& name) {
  for (Whole weekday = 1; weekday <= 7; ++weekday) {
    if (FoldCase(WeekdayName(weekday)) == FoldCase(name)) return weekday;
  }
  return std::nullopt;
}

QString WeekdayKey(const QString& answer) {
  const QString key = NormalizeAnswerText(answer);
  static const QRegularExpression kNumbered(R"(^thứ ([2-7])$)");
  const QRegularExpressionMatch numbered = kNumbered.match(key);
  return numbered.hasMatch() ? NormalizeAnswerText(WeekdayName(numbered.captured(1).toInt())) : key;
}

QString GetWeekdayText(Whole day, Whole month, Whole year) {
  const QDate date(year, month, day);
  return date.isValid() ? WeekdayName(WeekdayOf(date)) : QString();
}

QString FormatDateDMY(QDate date) {
  if (!date.isValid()) return "  /  /    ";
  return QString::asprintf("%02d/%02d/%d", date.day(), date.month(), date.year());
}

std::array<Whole, 7> FillWeekDays(QDate date) {
  // A Sunday goes back six days: 2 March 2008 gives 25, 26, 27, 28, 29, 1, 2.
  const QDate monday = date.addDays(Qt::Monday - date.dayOfWeek());
  std::array<Whole, 7> days{};
  for (int i = 0; i < 7; ++i) days[i] = monday.addDays(i).day();
  return days;
}

MonthGrid MakeMonthGrid(Whole month, Whole year) {
  const MonthInfo info = GetMonthInfo(month, year);
  MonthGrid grid{};
  // The longest page, 31 days from a Saturday, fills 6 + 31 = 37 of the 39 cells.
  const auto first = grid.begin() + (info.FirstWeekday - 1);
  std::iota(first, first + info.DayCount, 1);
  return grid;
}

Whole CenturyOf(Whole year) { return (year + 99) / 100; }

}  // namespace quorvia
