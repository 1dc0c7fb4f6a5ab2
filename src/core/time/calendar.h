#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

#include "core/arithmetic.h"

// Facts of the Gregorian calendar. Weekdays are numbered as in Vietnamese: 1 is Sunday, 2 is Monday ("thứ hai").
namespace quorvia {

struct MonthInfo {
  Whole FirstWeekday = 0;
  Whole DayCount = 0;
};
// Month 0 is December of the year before, and month 13 January of the year after.
MonthInfo GetMonthInfo(Whole month, Whole year);

Whole WeekdayOf(QDate date);
// In lower case: "chủ nhật", "thứ hai", ...
QString WeekdayName(Whole weekday);
// The weekday of that name, in any letter case.
std::optional<Whole> WeekdayNamed(const QString& name);
// The key by which two weekday answers compare: "thứ 2" to "thứ 7", as the days are often written, are "thứ hai" to
// "thứ bảy"; letter case, blanks, "." and "," do not count.
QString WeekdayKey(const QString& answer);
// The weekday name of a date; empty when there is no such date.
QString GetWeekdayText(Whole day, Whole month, Whole year);

// "05/03/2008"; blanks in place of the digits when there is no date.
QString FormatDateDMY(QDate date);

// The day numbers from Monday to Sunday of the week that holds `date`.
std::array<Whole, 7> FillWeekDays(QDate date);

// The day number in each cell of a calendar page, in rows of seven from Sunday; 0 in a cell that holds no day.
using MonthGrid = std::array<Whole, 39>;
MonthGrid MakeMonthGrid(Whole month, Whole year);

// 1900 is the last year of century 19.
Whole CenturyOf(Whole year);

}  // namespace quorvia
