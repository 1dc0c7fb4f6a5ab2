#include "core/time/calendar.h"

#include "core/time/calendar_question.h"
#include "core/time/time_units.h"
#include "support/testing.h"

namespace quorvia {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum CalendarQuestionKind;

TEST(Calendar, KnowsMonthsWeeksAndCenturies) {
  EXPECT_THAT(GetMonthInfo(2, 2000), FieldsAre(3, 29));
  EXPECT_THAT(GetMonthInfo(2, 1900), FieldsAre(5, 28));
  EXPECT_THAT(GetMonthInfo(0, 2008), FieldsAre(7, 31));
  EXPECT_THAT(GetMonthInfo(13, 2008), FieldsAre(5, 31));
  EXPECT_THAT(FillWeekDays(QDate(2008, 5, 4)), ElementsAre(28, 29, 30, 1, 2, 3, 4));
  EXPECT_EQ(FormatDateDMY(QDate(2008, 3, 5)), "05/03/2008");
  EXPECT_EQ(FormatDateDMY({}), "  /  /    ");
  EXPECT_EQ(CenturyOf(2000), 20);
  EXPECT_EQ(CenturyOf(2001), 21);

  const MonthGrid from_saturday = MakeMonthGrid(3, 2008);
  EXPECT_THAT((std::array{from_saturday[5], from_saturday[6], from_saturday[36], from_saturday[37]}),
              ElementsAre(0, 1, 31, 0));
}

TEST(CalendarQuestion, IsWordedAndAnswered) {
  const auto ask = [](const CalendarTopic& topic) { return MakeCalendarQuestion(topic).value(); };
  EXPECT_THAT(ask({false, WeekdayOfDay, 2, 9, 1945}), FieldsAre("Ngày 2  tháng 9 là thứ", "mấy? ", "chủ nhật"));
  EXPECT_THAT(ask({true, LastSuchWeekday, 1, 5, 2008, "Chủ Nhật"}),
              FieldsAre("Ngày Chủ Nhật cuối cùng của tháng ", "5 năm 2008 là ngày nào?", "25"));
  EXPECT_EQ(ask({true, DaysInMonth, 1, 2, 2008}).Answer, "29");
  EXPECT_EQ(ask({true, FirstDayOfYear, 5, 1, 2008}).Answer, "thứ ba");
  EXPECT_EQ(ask({true, LastDayOfYear, 5, 12, 2008}).Answer, "thứ tư");
  EXPECT_EQ(ask({true, LeapYear, 1, 1, 2000}).Answer, "Có");
  EXPECT_EQ(ask({true, LeapYear, 1, 1, 2100}).Answer, "Không");
  EXPECT_FALSE(MakeCalendarQuestion({false, LeapYear, 1, 1, 2000}));
  EXPECT_FALSE(MakeCalendarQuestion({true, LastSuchWeekday, 1, 1, 2000, "thứ tám"}));
}

// Twenty-eight years hold every shape of month and year.
TEST(CalendarQuestion, CountsWeekdaysAsWalkingThroughTheDaysDoes) {
  for (int year = 2001; year <= 2028; ++year) {
    std::map<QString, int> in_year;
    std::map<std::pair<int, QString>, std::vector<int>> in_month;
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
  const TimeConversion to_hours{2, TimeConversionKind::Compound, TimeConversionDirection::ToBigUnit, 195};
  EXPECT_THAT(ConvertTimeUnit(to_hours), FieldsAre(3, 15));
  EXPECT_THAT(GetConvertUnitNames(to_hours), FieldsAre("phút", "", "giờ", "phút"));
  const TimeConversion to_days{4, TimeConversionKind::Compound, TimeConversionDirection::ToSmallUnit, 3, 2};
  EXPECT_THAT(ConvertTimeUnit(to_days), FieldsAre(23, 0));
  EXPECT_THAT(GetConvertUnitNames(to_days), FieldsAre("tuần", "ngày", "ngày", ""));
  const TimeConversion to_years{7, TimeConversionKind::Simple, TimeConversionDirection::ToSmallUnit, 3, 2};
  EXPECT_THAT(ConvertTimeUnit(to_years), FieldsAre(300, 0));
  EXPECT_THAT(GetConvertUnitNames(to_years), FieldsAre("thế kỉ", "", "năm", ""));
  EXPECT_EQ(TimeUnitName(8), "");
  EXPECT_EQ(TimeUnitRatio(-1), 0);
}

}  // namespace
}  // namespace quorvia
