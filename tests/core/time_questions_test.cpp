/*
 * Compares the answers and sentences of the time exercises with fixed expected ones. The calendar
 * and week tests run tables through MakeCalendarQuestion and MakeWeekQuestion, which give nothing
 * when no question can be asked, so a row is checked for a question before its answer is read. The
 * story tests fill in only the fields that matter and compare whole sentences, down to spaces and
 * punctuation.
 */
#include "core/time/calendar_question.h"
#include "core/time/story_sentences.h"
#include "core/time/week_question.h"
#include "support/testing.h"

namespace quorvia {
namespace {

using enum CalendarQuestionKind;

// The answers were taken from Python's calendar module.
TEST(CalendarQuestion, AgreesWithTheCalendarOnEveryKind) {
  struct Case {
    CalendarQuestionKind Kind;
    // Day matters to WeekdayOfDay alone; the other rows hold 1.
    Whole Day, Month, Year;
    const char* Weekday;
    const char* Answer;
  };
  // February 2028 has 29 days and begins on a Tuesday, so Tuesday comes five times (1, 8, 15, 22,
  // 29) and Monday four. The year has 52 weeks and 2 days and begins on a Saturday, so Saturday
  // and Sunday come 53 times. 2100 is no leap year, being divisible by 100 but not by 400; 2000 is
  // one. Weekday names are taken in either case.
  const Case cases[] = {
      {WeekdayOfDay, 29, 2, 2028, "", "thứ ba"},
      {WeekdayOfDay, 28, 12, 2026, "", "thứ hai"},
      {LastSuchWeekday, 1, 2, 2028, "thứ bảy", "26"},
      {LastSuchWeekday, 1, 5, 2008, "chủ nhật", "25"},
      {LastSuchWeekday, 1, 1, 2027, "Thứ hai", "25"},
      {DaysInMonth, 1, 2, 2028, "", "29"},
      {DaysInMonth, 1, 2, 2100, "", "28"},
      {DaysInMonth, 1, 4, 2027, "", "30"},
      {WeekdaysInMonth, 1, 9, 2028, "thứ bảy", "5"},
      {WeekdaysInMonth, 1, 2, 2028, "thứ ba", "5"},
      {WeekdaysInMonth, 1, 2, 2028, "thứ hai", "4"},
      {WeekdaysInMonth, 1, 3, 2030, "THỨ SÁU", "5"},
      {WeekdaysInYear, 1, 1, 2028, "thứ bảy", "53"},
      {WeekdaysInYear, 1, 1, 2028, "chủ nhật", "53"},
      {WeekdaysInYear, 1, 1, 2028, "thứ hai", "52"},
      {WeekdaysInYear, 1, 1, 2027, "thứ sáu", "53"},
      {LastDayOfYear, 1, 12, 2028, "", "chủ nhật"},
      {LastDayOfYear, 1, 12, 2027, "", "thứ sáu"},
      {FirstDayOfYear, 1, 1, 2029, "", "thứ hai"},
      {FirstDayOfYear, 1, 1, 2028, "", "thứ bảy"},
      {LeapYear, 1, 1, 2028, "", "Có"},
      {LeapYear, 1, 1, 2100, "", "Không"},
      {LeapYear, 1, 1, 2000, "", "Có"},
  };
  for (const Case& c : cases) {
    const auto question = MakeCalendarQuestion({true, c.Kind, c.Day, c.Month, c.Year, c.Weekday});
    // The kind is cast because a scoped enumeration does not print by itself.
    ASSERT_TRUE(question) << static_cast<int>(c.Kind);
    EXPECT_EQ(question->Answer, c.Answer) << static_cast<int>(c.Kind) << ' ' << c.Month << '/' << c.Year;
  }
}

// Tuesday 29 February 2028, in the week from Monday 28 February to Sunday 5 March.
TEST(WeekQuestion, AgreesWithTheCalendarAroundToday) {
  // The using enum in this function hides the file-wide names, so WeekdayOfDay here belongs to
  // WeekQuestionKind.
  const QDate today(2028, 2, 29);
  using enum WeekQuestionKind;
  struct Case {
    WeekQuestionKind Kind;
    // The day of the month alone, looked up within today's week: 28 is in February and 4 in March.
    // It is 0 where the kind does not use it.
    Whole Day;
    // Counts from Sunday as 1, so 2 is Monday and 5 Thursday, although the week itself runs from
    // Monday to Sunday.
    Whole Weekday;
    const char* Answer;
    // True where the answer is the name of a weekday, false where it is a day's number.
    bool AsksForWeekday;
  };
  const Case cases[] = {
      {Today, 0, 1, "thứ ba", true},    {WeekdayOfDay, 4, 1, "thứ bảy", true}, {WeekdayOfDay, 28, 1, "thứ hai", true},
      {DayOfWeekday, 0, 1, "5", false}, {DayOfWeekday, 0, 2, "28", false},     {DayOfWeekday, 0, 5, "2", false},
      {Tomorrow, 0, 1, "Thứ tư", true}, {Yesterday, 0, 1, "Thứ hai", true},    {DayOfToday, 0, 1, "29", false},
  };
  for (const Case& c : cases) {
    const auto question = MakeWeekQuestion({today, c.Kind, c.Day, c.Weekday});
    ASSERT_TRUE(question) << static_cast<int>(c.Kind);
    EXPECT_EQ(question->Answer, c.Answer) << static_cast<int>(c.Kind);
    EXPECT_EQ(question->AsksForWeekday, c.AsksForWeekday) << static_cast<int>(c.Kind);
  }
  // A Saturday's tomorrow and a Monday's yesterday are Sundays.
  EXPECT_EQ(MakeWeekQuestion({QDate(2028, 3, 4), Tomorrow})->Answer, "Chủ nhật");
  EXPECT_EQ(MakeWeekQuestion({QDate(2028, 2, 28), Yesterday})->Answer, "Chủ nhật");
  // The 6th lies outside the week that ends on 5 March, so no question is made.
  EXPECT_FALSE(MakeWeekQuestion({today, WeekdayOfDay, 6}));
  // The two spaces before the 4 belong to the expected text.
  EXPECT_EQ(MakeWeekQuestion({today, WeekdayOfDay, 4})->Question, "Ngày  4 là thứ mấy?");
}

TEST(StorySentences, TellTimesAsMinutesToTheHourOnlyWithinAQuarterOfIt) {
  // 7:45 is the first minute told towards the next hour: 8 o'clock less 15.
  EXPECT_EQ(DayStorySentence({.Set = 1, .Story = 3, .MinutesTo = true, .Start = {7, 45}, .Duration = {0, 20}}),
            "Mẹ Tâm đi chợ mua rau lúc 8 giờ kém 15 phút. Mẹ đi chợ đúng 20 phút. Hỏi khi nào mẹ trở về nhà?");
  // With AsksEnd false the story tells both times and asks for the duration. 7:44 is still told
  // forwards, while 9:59 becomes 10 less 1.
  EXPECT_EQ(
      DayStorySentence({.Set = 2, .Story = 1, .AsksEnd = false, .MinutesTo = true, .Start = {7, 44}, .End = {9, 59}}),
      "Lan bắt đầu học bài lúc 7 giờ 44 phút và kết thúc học lúc 10 giờ kém 1 phút. Hỏi Lan đã học bài trong "
      "bao nhiêu thời gian?");
  // A whole hour is told without its minutes.
  EXPECT_EQ(DayStorySentence({.Set = 1, .Story = 2, .AsksEnd = false, .Start = {9, 27}, .End = {10, 0}}),
            "Phim hoạt hình bắt đầu chiếu lúc 9 giờ 27 phút và kết thúc vào lúc 10 giờ. Hỏi phim hoạt hình kéo dài "
            "bao nhiêu phút?");
  EXPECT_EQ(DayStorySentence({.Set = 2, .Story = 2, .Start = {8, 5}, .Duration = {2, 0}}),
            "Buổi biểu diễn văn nghệ trường em bắt đầu lúc 8 giờ 5 phút và kéo dài trong 2 giờ. Hỏi buổi biểu diễn "
            "văn nghệ kết thúc vào lúc nào?");
  for (const Whole minute : {30, 31, 44}) {
    // FieldsAre compares by position: the hour told, the minutes told, and whether those minutes
    // are missing from that hour.
    EXPECT_THAT(TellTime({6, minute}, true), testing::FieldsAre(6, minute, false)) << minute;
  }
  for (const Whole minute : {45, 59})
    EXPECT_THAT(TellTime({6, minute}, true), testing::FieldsAre(7, 60 - minute, true));
  // From noon on the hours count on, as the afternoon is read.
  EXPECT_THAT(TellTime({11, 50}, true), testing::FieldsAre(12, 10, true));
  // The hour of the time itself decides, not the hour told: 11:50 above still becomes 10 to 12,
  // but 12:49 stays as it is.
  for (const Whole hour : {12, 13, 23}) EXPECT_THAT(TellTime({hour, 49}, true), testing::FieldsAre(hour, 49, false));
  // MinutesTo is not set, so 6:45 is told forwards in spite of its minutes.
  EXPECT_EQ(DayStorySentence({.Set = 2, .Story = 3, .Start = {6, 45}, .Duration = {8, 5}}),
            "Mẹ Tâm đi làm vào lúc 6 giờ 45 phút. Mẹ đi làm trong khoảng thời gian là 8 giờ 5 phút. Hỏi mẹ trở về "
            "nhà lúc mấy giờ?");
  // A story number that the set does not have gives an empty text.
  EXPECT_EQ(DayStorySentence({.Set = 1, .Story = 4}), "");
  EXPECT_EQ(DayStoryPicture(1, 3, true), "Khac/ToandoTG/medicho3.gif");
  EXPECT_EQ(DayStoryPicture(2, 2), "Khac/ToandoTG/bieudien.gif");

  // The day asked is the one that the days told after the start reach: six days of shows from the 15th end on the
  // 20th, and the troupe is back on the 21st; asked for the days, a story asks after how many the return comes.
  EXPECT_EQ(DateStorySentence({.Story = 2, .AsksEnd = true, .Start = {2023, 2, 15}, .Days = 6}),
            "Đoàn văn công tỉnh em lên đường đi biểu diễn ngày 15 tháng 2 năm 2023. Đoàn biểu diễn 6 ngày rồi trở về "
            "vào ngày hôm sau. Hỏi đoàn trở về ngày nào?");
  // The dates lie in different years, and the sentence tells each with its own; Days is left out
  // because it is what the story asks for.
  EXPECT_EQ(DateStorySentence({.Story = 2, .AsksEnd = false, .Start = {2027, 12, 27}, .End = {2028, 1, 3}}),
            "Đoàn văn công tỉnh em lên đường đi biểu diễn ngày 27 tháng 12 năm 2027 và trở về ngày 3 tháng 1 năm 2028. "
            "Hỏi sau bao nhiêu ngày thì đoàn trở về?");

  // The later event is told first.
  EXPECT_EQ(YearQuestionSentence({.Kind = 6, .Year = 1945, .SecondYear = 1903}),
            "Cách mạng tháng Tám thành công năm 1945. Phát minh ra máy bay năm 1903. Hai sự kiện đó cách nhau bao "
            "nhiêu năm?");
  // Position 100 is the last year of a century, 1900 for the nineteenth, and the century is told
  // in Roman numerals.
  EXPECT_EQ(YearQuestionSentence({.Kind = 2, .Century = 19, .Position = 100}),
            "Năm thứ 100 của thế kỉ XIX là năm nào?");
  // These fields make no question, and the result is empty instead of part of a sentence.
  EXPECT_EQ(YearQuestionSentence({.Kind = 4, .Year = 1999}), "");
}

}  // namespace
}  // namespace quorvia
