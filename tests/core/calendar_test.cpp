/*
 * Checks the calendar functions against known dates, the questions built on them and the
 * conversion of time units. Weekdays are numbered from Sunday as 1 to Saturday as 7 throughout.
 * The question test over 28 years does not rely on fixed answers: it walks through the days with
 * GetWeekdayText, whose own results are pinned by an earlier test, and compares the counts.
 */
#include "core/time/calendar.h"

#include "core/text.h"
#include "core/time/calendar_question.h"
#include "core/time/time_units.h"
#include "support/testing.h"

namespace quorvia {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum CalendarQuestionKind;

TEST(Calendar, KnowsMonthsWeeksAndCenturies) {
  // The pair is the weekday of the first day and the number of days. 2000 is a leap year, being
  // divisible by 400, and 1900 is not.
  EXPECT_THAT(GetMonthInfo(2, 2000), FieldsAre(3, 29));
  EXPECT_THAT(GetMonthInfo(2, 1900), FieldsAre(5, 28));
  // Month 0 is December of the year before and month 13 January of the year after: 1 December 2007
  // was a Saturday, 1 January 2009 a Thursday.
  EXPECT_THAT(GetMonthInfo(0, 2008), FieldsAre(7, 31));
  EXPECT_THAT(GetMonthInfo(13, 2008), FieldsAre(5, 31));
  // The week runs from Monday, so this Sunday closes it and the list begins in April.
  EXPECT_THAT(FillWeekDays(QDate(2008, 5, 4)), ElementsAre(28, 29, 30, 1, 2, 3, 4));
  EXPECT_EQ(FormatDateDMY(QDate(2008, 3, 5)), "05/03/2008");
  // An invalid date keeps the slashes and the width of ten characters.
  EXPECT_EQ(FormatDateDMY({}), "  /  /    ");
  // A century ends with its hundredth year, so 2000 still belongs to the 20th.
  EXPECT_EQ(CenturyOf(2000), 20);
  EXPECT_EQ(CenturyOf(2001), 21);

  // The grid starts on Sunday, and March 2008 starts on a Saturday: day 1 is at index 6 and day 31
  // at 36. Cells outside the month hold 0.
  const MonthGrid from_saturday = MakeMonthGrid(3, 2008);
  EXPECT_THAT((std::array{from_saturday[5], from_saturday[6], from_saturday[36], from_saturday[37]}),
              ElementsAre(0, 1, 31, 0));
}

// Every weekday from Sunday (1) to Saturday (7), by its name in any case and, from Monday, by its number.
TEST(Calendar, KnowsEveryWeekdayByItsNameAndItsNumber) {
  // Sunday has no numbered form, hence the null pointer and the test for it in the loop.
  const struct {
    Whole Weekday;
    const char* Name;
    const char* Numbered;
  } kWeek[]{{1, "chủ nhật", nullptr}, {2, "thứ hai", "thứ 2"}, {3, "thứ ba", "thứ 3"}, {4, "thứ tư", "thứ 4"},
            {5, "thứ năm", "thứ 5"},  {6, "thứ sáu", "thứ 6"}, {7, "thứ bảy", "Thứ 7"}};
  for (const auto& day : kWeek) {
    SCOPED_TRACE(day.Name);
    EXPECT_EQ(WeekdayName(day.Weekday), day.Name);
    EXPECT_EQ(WeekdayNamed(day.Name), day.Weekday);
    EXPECT_EQ(WeekdayNamed(Capitalised(day.Name)), day.Weekday);
    EXPECT_EQ(WeekdayNamed(QString(day.Name).toUpper()), day.Weekday);
    EXPECT_EQ(WeekdayKey(Capitalised(day.Name)), WeekdayKey(day.Name));
    if (day.Numbered) {
      EXPECT_EQ(WeekdayKey(day.Numbered), WeekdayKey(day.Name));
    }
  }
  // A full stop at the end does not change the key.
  EXPECT_EQ(WeekdayKey("Chủ nhật."), WeekdayKey("chủ nhật"));
  for (const char* none : {"thứ 1", "thứ 8", "thứ 0", "thứ tám", "chủ"}) {
    SCOPED_TRACE(none);
    EXPECT_FALSE(WeekdayNamed(none));
    // A text that names no weekday must not share a key with a real one, or a wrong answer would
    // match.
    for (Whole weekday = 1; weekday <= 7; ++weekday) EXPECT_NE(WeekdayKey(none), WeekdayKey(WeekdayName(weekday)));
  }
}

// The first and last day of the year, of a month and of the months that end on 30, 29 and 28.
TEST(Calendar, NamesTheWeekdayOfEveryDayOfTheMonthAndNoOther) {
  EXPECT_EQ(GetWeekdayText(1, 1, 2028), "thứ bảy");
  EXPECT_EQ(GetWeekdayText(31, 1, 2028), "thứ hai");
  EXPECT_EQ(GetWeekdayText(1, 12, 2028), "thứ sáu");
  EXPECT_EQ(GetWeekdayText(31, 12, 2028), "chủ nhật");
  EXPECT_EQ(GetWeekdayText(30, 4, 2028), "chủ nhật");
  EXPECT_EQ(GetWeekdayText(29, 2, 2028), "thứ ba");
  EXPECT_EQ(GetWeekdayText(28, 2, 2027), "chủ nhật");
  // Unlike GetMonthInfo, this function does not carry months 0 and 13 into the next year: a date
  // that does not exist gives an empty text. 29 February is among them as 2027 is not a leap year.
  for (const auto& [day, month] : {std::pair{0, 1}, {32, 1}, {31, 4}, {30, 2}, {29, 2}, {1, 0}, {1, 13}}) {
    EXPECT_EQ(GetWeekdayText(day, month, 2027), "") << day << "/" << month;
  }
  EXPECT_THAT(GetMonthInfo(1, 2028), FieldsAre(7, 31));
  EXPECT_THAT(GetMonthInfo(12, 2028), FieldsAre(6, 31));
  EXPECT_EQ(CenturyOf(1), 1);
  EXPECT_EQ(CenturyOf(100), 1);
  EXPECT_EQ(CenturyOf(101), 2);
}

TEST(CalendarQuestion, IsWordedAndAnswered) {
  const auto ask = [](const CalendarTopic& topic) { return MakeCalendarQuestion(topic).value(); };
  // With the flag false the wording leaves the year out, yet the answer still uses it: 2 September
  // 1945 was a Sunday.
  EXPECT_THAT(ask({false, WeekdayOfDay, 2, 9, 1945}), FieldsAre("Ngày 2  tháng 9 là thứ", "mấy? ", "chủ nhật"));
  EXPECT_THAT(ask({true, LastSuchWeekday, 1, 5, 2008, "Chủ Nhật"}),
              FieldsAre("Ngày Chủ Nhật cuối cùng của tháng ", "5 năm 2008 là ngày nào?", "25"));
  EXPECT_EQ(ask({true, DaysInMonth, 1, 2, 2008}).Answer, "29");
  // The day in the topic, 5, has no say here: the answer is for 1 January, and in the next line
  // for 31 December.
  EXPECT_EQ(ask({true, FirstDayOfYear, 5, 1, 2008}).Answer, "thứ ba");
  EXPECT_EQ(ask({true, LastDayOfYear, 5, 12, 2008}).Answer, "thứ tư");
  EXPECT_EQ(ask({true, LeapYear, 1, 1, 2000}).Answer, "Có");
  EXPECT_EQ(ask({true, LeapYear, 1, 1, 2100}).Answer, "Không");
  // No question comes back when a leap year is asked about with the flag false, nor for a weekday
  // name that does not exist.
  EXPECT_FALSE(MakeCalendarQuestion({false, LeapYear, 1, 1, 2000}));
  EXPECT_FALSE(MakeCalendarQuestion({true, LastSuchWeekday, 1, 1, 2000, "thứ tám"}));
}

// Twenty-eight years hold every shape of month and year.
TEST(CalendarQuestion, CountsWeekdaysAsWalkingThroughTheDaysDoes) {
  for (int year = 2001; year <= 2028; ++year) {
    std::map<QString, int> in_year;
    std::map<std::pair<int, QString>, std::vector<int>> in_month;
    // The walk goes forward, so each list of days is ascending and its last element is the last
    // such weekday of the month.
    for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
      const QString weekday = GetWeekdayText(date.day(), date.month(), year);
      ++in_year[weekday];
      in_month[{date.month(), weekday}].push_back(date.day());
    }
    for (const auto& [key, days] : in_month) {
      const auto answer = [&](CalendarQuestionKind kind) {
        return MakeCalendarQuestion({true, kind, 1, key.first, year, key.second}).value().Answer.toInt();
      };
      ASSERT_EQ(answer(LastSuchWeekday), days.back());
      ASSERT_EQ(answer(WeekdaysInMonth), std::ssize(days));
      ASSERT_EQ(answer(WeekdaysInYear), in_year[key.second]);
    }
  }
}

TEST(TimeUnits, ConvertInBothDirections) {
  // 195 minutes are 3 hours (180) and 15 minutes.
  const TimeConversion to_hours{2, TimeConversionKind::Compound, TimeConversionDirection::ToBigUnit, 195};
  EXPECT_THAT(ConvertTimeUnit(to_hours), FieldsAre(3, 15));
  EXPECT_THAT(GetConvertUnitNames(to_hours), FieldsAre("phút", "", "giờ", "phút"));
  // Compound adds the second value: 3 weeks and 2 days make 3 * 7 + 2 = 23 days.
  const TimeConversion to_days{4, TimeConversionKind::Compound, TimeConversionDirection::ToSmallUnit, 3, 2};
  EXPECT_THAT(ConvertTimeUnit(to_days), FieldsAre(23, 0));
  EXPECT_THAT(GetConvertUnitNames(to_days), FieldsAre("tuần", "ngày", "ngày", ""));
  // Simple ignores the second value: 3 centuries make 300 years and the 2 is not added.
  const TimeConversion to_years{7, TimeConversionKind::Simple, TimeConversionDirection::ToSmallUnit, 3, 2};
  EXPECT_THAT(ConvertTimeUnit(to_years), FieldsAre(300, 0));
  EXPECT_THAT(GetConvertUnitNames(to_years), FieldsAre("thế kỉ", "", "năm", ""));
  // A unit number out of range gives an empty name or the ratio 0, which must not be used as a
  // divisor.
  EXPECT_EQ(TimeUnitName(8), "");
  EXPECT_EQ(TimeUnitRatio(-1), 0);
}

}  // namespace
}  // namespace quorvia
