/*
 * Poses calendar and time problems with fixed values to the exercise windows and checks how typed
 * answers are judged, how large the calendars read and how the keypad and the score behave. Small
 * builder functions turn dates, hours or amounts into a Problem, deriving end times and end dates
 * so that the rows need not state them. Tables of rows go through ExpectVerdicts, where a row
 * expects a right answer unless it ends in false and "|" parts the boxes. Tests that need clicks
 * or measurements open one window with Visit and pose problems there. Where the current day
 * matters, it is set in the fixture's context before the problems are built from it.
 */
#include <QFontMetricsF>

#include "exercises/time/month_sheet.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

Problem Calendar(Whole with_year, Whole kind, Whole day, Whole month, Whole year, const char* weekday = "") {
  // Designated initializers have to follow the order in which Problem declares its fields, here
  // and in the builders below; a field left out keeps its default.
  return {.QuestionType = kind,
          .CalendarDay = day,
          .CalendarMonth = month,
          .CalendarYear = year,
          .CalendarWithYear = with_year,
          .CalendarWeekdayText = weekday};
}

Problem Conversion(Whole unit, Whole kind, Whole direction, Whole amount, Whole small = 0) {
  // The amount always goes into Quantity1Big, even when it counts the smaller unit: direction 0
  // turns 195 minutes into 3 hours 15, and direction 1 turns 3 hours 15 back, with the 15 in
  // Quantity1Small.
  return {.ProblemOption = kind,
          .ProblemVariant = direction,
          .UnitIndex = unit,
          .Quantity1Big = amount,
          .Quantity1Small = small};
}

// A story of the first or second set; the end is the start plus the time taken.
Problem DayStory(Whole set, Whole asked, Whole minutes_to, Whole start_h, Whole start_m, Whole taken_h, Whole taken_m) {
  // Adding in minutes makes the carry come out by itself: 6:30 plus 0:40 is 390 + 40 = 430, which
  // splits into 430 / 60 = 7 and 430 % 60 = 10. The hours do not wrap at 24, so a story has to end
  // on the day it starts.
  const Whole end = start_h * 60 + start_m + taken_h * 60 + taken_m;
  return {.QuestionType = minutes_to,
          .ProblemMode = 1,
          .UnitIndex = set,
          .Quantity1Big = start_h,
          .Quantity1Small = start_m,
          .Quantity2Big = end / 60,
          .Quantity2Small = end % 60,
          .AnswerBig = taken_h,
          .AnswerSmall = taken_m,
          .ClockLevel = asked};
}

Problem DateSpan(Whole range, Whole asked, QDate start, Whole days) {
  // QDate carries over months, leap days and years, so 20 December 2027 plus 20 days gives 9
  // January 2028. Both ends are stored as separate day, month and year numbers, and those of the
  // end have to come from this date, not from the start.
  const QDate end = start.addDays(days);
  return {.ProblemMode = 1,
          .ProblemVariant = asked,
          .UnitIndex = range,
          .FromUnitIndex = start.day(),
          .ToUnitIndex = end.day(),
          .CalendarMonth = start.month(),
          .CalendarYear = start.year(),
          .DaySpan = days,
          .EndMonth = end.month(),
          .EndYear = end.year(),
          .TimeProblemFlag = -1};
}

Problem Years(Whole kind, Whole year, Whole second = 0, Whole century = 0, Whole position = 0) {
  // The distance between the two years is taken without sign, so their order does not matter: 1945
  // and 1903 give 42. Kinds that ask about a single year leave second at 0, and the field then
  // just repeats the year.
  return {.QuestionType = std::abs(year - second),
          .UnitIndex = kind,
          .Quantity1Small = second,
          .AnswerSmall = year,
          .MapDistance = century,
          .RealDistance = position,
          .TimeProblemFlag = -1};
}

// The default weekday of 1 stands for Sunday: with 29 February 2028 as today, kind 3 expects 5,
// and 5 March is the Sunday that ends that week.
Problem Week(QDate today, Whole kind, Whole day = 0, Whole weekday = 1) {
  return {.ResultPlaces = weekday, .QuestionType = kind, .CalendarDay = day, .TodayDate = today};
}

class CalendarWindows : public ExerciseFixture {};

// How high the capitals of a text stand on the stage, drawn in `style` by `item` at `shrink` of its size.
double CapitalsOnStage(const QGraphicsItem& item, const TextStyle& style, double shrink = 1) {
  // The determinant tells how much the transform scales an area, so its root is the scale of a
  // length: at half size it is 0.25, and the root 0.5. The absolute value keeps the root defined
  // for a mirrored item, whose determinant is negative.
  return QFontMetricsF(style.Font()).capHeight() * shrink * std::sqrt(std::abs(item.sceneTransform().determinant()));
}

// Weekdays are typed in Telex in either letter case; numbers are compared as written.
TEST_F(CalendarWindows, JudgeWeekdaysAndNumbersAsTyped) {
  // 1 February 2028 is a Tuesday, so the Saturdays fall on 5, 12, 19 and 26, and kind 2 wants the
  // last of them. Kind 4 counts the Mondays 7, 14, 21 and 28.
  ExpectVerdicts("frmCalender1", {
                                     {Calendar(0, 1, 29, 2, 2028), "thuws ba"},
                                     {Calendar(0, 1, 29, 2, 2028), "THUWS BA"},
                                     {Calendar(0, 1, 29, 2, 2028), "Thuws  ba."},
                                     {Calendar(0, 1, 29, 2, 2028), "thuws tuw", false},
                                     // The days are often written with their numbers.
                                     {Calendar(0, 1, 29, 2, 2028), "thuws 3"},
                                     {Calendar(0, 1, 29, 2, 2028), "Thứ 3."},
                                     {Calendar(0, 1, 29, 2, 2028), "thuws 4", false},
                                     {Calendar(0, 1, 29, 2, 2028), "thuws 3 3", false},
                                     {Calendar(0, 1, 29, 2, 2028), "3", false},
                                     {Calendar(0, 2, 1, 2, 2028, "thứ bảy"), "26"},
                                     {Calendar(0, 2, 1, 2, 2028, "thứ bảy"), "026", false},
                                     {Calendar(0, 4, 1, 2, 2028, "thứ hai"), "4"},
                                 });
  // 2028 is a leap year that starts on a Saturday, so its 366 days, 52 weeks and 2 days, hold 53
  // Saturdays. 2100 divides by 100 but not by 400, so it is no leap year and the answer is
  // "không".
  ExpectVerdicts("frmCalender2", {
                                     {Calendar(1, 5, 1, 1, 2028, "thứ bảy"), "53"},
                                     {Calendar(1, 6, 1, 12, 2028), "CHUR NHAAJT"},
                                     {Calendar(1, 7, 1, 1, 2029), "Thuws hai"},
                                     {Calendar(1, 8, 1, 1, 2100), "khoong"},
                                     {Calendar(1, 8, 1, 1, 2100), "cos", false},
                                 });
  // Has to come before the table, whose rows read the date from the context as they are built. The
  // day is a Tuesday, so kind 4 expects Wednesday, the day after, and kind 5 Monday, the day
  // before.
  context_.Today = QDate(2028, 2, 29);
  ExpectVerdicts("frmWeekDisplay", {
                                       {Week(context_.Today, 1), "thuws ba"},
                                       {Week(context_.Today, 2, 4), "Thuws bayr"},
                                       {Week(context_.Today, 3, 0, 1), "5"},
                                       {Week(context_.Today, 4), "thuws tuw"},
                                       {Week(context_.Today, 5), "thuws hai"},
                                       {Week(context_.Today, 5), "THUWS 2"},
                                       {Week(context_.Today, 1), "thuws 8", false},
                                       {Week(context_.Today, 6), "29"},
                                       {Week(context_.Today, 6), "28", false},
                                   });
}

// A pupil at the back reads the days and the weekdays of a calendar as well as the question about them, and the
// board is not reduced below what reads for their sake.
TEST_F(CalendarWindows, ShowTheirDaysAndWeekdaysAsLargeAsTheQuestion) {
  context_.Today = QDate(2028, 2, 29);
  // One row for each window: the problem to pose, the object names of its calendar and its
  // question, and the text styles that the calendar draws. Styles are listed by hand because the
  // test measures them through the calendar's transform, not from separate labels.
  struct Sheet {
    const char* Window;
    const char* Code;
    Problem Posed;
    const char* Calendar;
    const char* Question;
    std::vector<TextStyle> Texts;
  };
  const std::vector<TextStyle> month{MonthSheet::kDayText, MonthSheet::kHeadText};
  const std::vector<Sheet> sheets{
      {"frmCalender1", "T2102", Calendar(0, 1, 29, 2, 2028), "PicM1", "lblQuestion(1)", month},
      {"frmCalender2", "T3201", Calendar(1, 6, 1, 12, 2028), "Picture6", "lblQuestion(0)", month},
      {"frmTQTimeMonth", "T4102c", DateSpan(3, 1, QDate(2027, 12, 20), 20), "PicCalendar", "lblCH", month},
      {"frmTQTimeYear", "T4101", Years(3, 2000), "PicCalender", "lblcauhoi", month},
      {"frmWeekDisplay", "1225", Week(context_.Today, 4), "Lich", "lblCauHoi", {WeekSheet::kNameText}},
  };
  for (const Sheet& sheet : sheets) {
    Visit(sheet.Window, sheet.Code, [&](ExerciseWindow& window, robot::Pupil&) {
      window.Pose(sheet.Posed);
      const Item* calendar = window.Find(sheet.Calendar);
      const auto* question = dynamic_cast<const Label*>(window.Find(sheet.Question));
      // A name that is not found, or a question that is not a Label, ends up as null here and
      // stops this window's checks before the pointers are used. The assertion leaves only the
      // lambda.
      ASSERT_TRUE(calendar && question) << sheet.Window;
      // The question is measured as it is shown, with the shrink that its label applied to fit;
      // the calendar's styles below are taken at their full size.
      const double asked = CapitalsOnStage(*question, question->Style(), question->Occupies()->Shrink);
      for (const TextStyle& text : sheet.Texts) {
        EXPECT_GE(CapitalsOnStage(*calendar, text), asked) << sheet.Window << " " << text.Points;
      }
      // Calendar and question shrink together with the board, so the comparison above would still
      // hold on a board too small to read. This lower limit catches that.
      EXPECT_GE(robot::SmallestTextScale(window), 0.7) << sheet.Window;
      EXPECT_EQ(robot::LayoutFaults(window), QStringList()) << sheet.Window;
    });
  }
}

TEST_F(CalendarWindows, WordKeysWriteOverTheBoxAndTheEraseKeyEmptiesIt) {
  Visit("frmCalender2", "T3201", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Calendar(1, 1, 29, 2, 2028));
    // The box holds unfinished typing when the word key is pressed, and the key has to replace it
    // whole, not add to it.
    pupil.Type("thuws");
    pupil.ClickKeypad("1");
    EXPECT_EQ(Boxes(window), "Thứ ba");
    window.Pose(Calendar(1, 3, 1, 2, 2028));
    pupil.ClickKeypad("2");
    pupil.ClickKeypad(kEraseKey);
    EXPECT_EQ(Boxes(window), QString());
    window.Pose(Calendar(1, 8, 1, 1, 2028));
    pupil.ClickKeypad("1");
    // The 0 key must leave the chosen word standing. "Có" is then right, since 2028 is a leap
    // year.
    pupil.ClickKeypad("0");
    EXPECT_EQ(Boxes(window), "Có");
    EXPECT_TRUE(Check(pupil));
  });
}

// Leafing through the months empties the box and hides the verdict, but a problem scores at its first check only.
TEST_F(CalendarWindows, LeafingDoesNotScoreAProblemAgain) {
  Visit("frmCalender2", "T3201", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Calendar(1, 3, 1, 2, 2028));
    EXPECT_TRUE(Check(pupil, "29"));
    // Taken after the first check, so that the comparison at the end sees only what the second one
    // adds. The answer 29 stays right after leafing, because the sheet turns but the question
    // still asks about February 2028.
    const Whole score = context_.Score;
    pupil.Click("ImgNext(1)");
    EXPECT_EQ(Boxes(window), QString());
    EXPECT_TRUE(Check(pupil, "29"));
    EXPECT_EQ(context_.Score, score);
  });
}

TEST_F(CalendarWindows, ConvertTimeUnitsKeyAfterKey) {
  // Digits are typed in one run without "|", so these rows also test that a full box passes on to
  // the next. The other units work out as 2 * 100 = 200 and 9996 / 7 = 1428.
  ExpectVerdicts("frmChangeTimeUnit", {
                                          // 195 phút = 3 giờ 15 phút: the first box is full after one digit.
                                          {Conversion(2, 2, 0, 195), "315"},
                                          {Conversion(2, 2, 0, 195), "3", false},
                                          {Conversion(2, 2, 1, 3, 15), "195"},
                                          {Conversion(7, 1, 1, 2), "200"},
                                          {Conversion(7, 1, 1, 2), "201", false},
                                          {Conversion(4, 1, 0, 9996), "1428"},
                                      });
}

TEST_F(CalendarWindows, AskTimesOfDayAsTheStoryTellsThem) {
  // An end past the half hour is told to the next hour when minutes_to is 1, but only before noon.
  // 9:00 plus 2:50 is 11:50, so 12 less 10, while 11:00 plus 2:55 is 13:55 and stays 13|55.
  ExpectVerdicts("frmTQTimeDay", {
                                     // 7:25 and 20 minutes end at 7:45, told as 8 giờ kém 15 phút.
                                     {DayStory(1, 1, 1, 7, 25, 0, 20), "8|15"},
                                     {DayStory(1, 1, 1, 7, 25, 0, 20), "7|45", false},
                                     {DayStory(1, 1, 0, 7, 25, 0, 20), "7|45"},
                                     // Half past stays as it is, and the end carries at 60 minutes.
                                     {DayStory(1, 1, 1, 6, 10, 0, 20), "6|30"},
                                     // A whole hour is asked as "7 giờ" alone.
                                     {DayStory(1, 1, 0, 6, 30, 0, 30), "7"},
                                     {DayStory(1, 1, 0, 6, 30, 0, 40), "07|10", false},
                                     {DayStory(1, 2, 0, 6, 30, 0, 40), "40"},
                                     {DayStory(2, 2, 0, 6, 30, 2, 15), "2|15"},
                                     {DayStory(2, 2, 0, 6, 30, 2, 15), "3|15", false},
                                     // From noon on the hours count on, "12 giờ 49 phút", not "13 giờ kém 11 phút";
                                     // an hour of the afternoon is right as 13 and as 1.
                                     {DayStory(2, 1, 1, 10, 30, 2, 19), "12|49"},
                                     {DayStory(2, 1, 1, 10, 30, 2, 19), "13|11", false},
                                     {DayStory(2, 1, 1, 5, 9, 8, 4), "13|13"},
                                     {DayStory(2, 1, 1, 5, 9, 8, 4), "1|13"},
                                     {DayStory(2, 1, 1, 5, 9, 8, 4), "2|13", false},
                                     {DayStory(2, 1, 1, 11, 0, 2, 55), "13|55"},
                                     {DayStory(2, 1, 1, 9, 0, 2, 50), "12|10"},  // before noon still to the hour
                                 });
}

TEST_F(CalendarWindows, AskDatesAndYears) {
  // The spans cross the places where dates go wrong: 27 February 2028 plus 3 days is 1 March only
  // because of the 29th. Only range 3 has a box for the year.
  ExpectVerdicts("frmTQTimeMonth", {
                                       // Over New Year the year is asked too; a leading zero does no harm.
                                       {DateSpan(3, 1, QDate(2027, 12, 20), 20), "9|1|2028"},
                                       {DateSpan(3, 1, QDate(2027, 12, 20), 20), "09|01|2028"},
                                       {DateSpan(3, 1, QDate(2027, 12, 20), 20), "9|1|2027", false},
                                       {DateSpan(1, 1, QDate(2028, 2, 1), 28), "29|2"},
                                       {DateSpan(2, 2, QDate(2028, 2, 27), 3), "3"},
                                   });
  // A century ends with its hundredth year, so 1900 belongs to the 19th and 1901 to the 20th. Kind
  // 2 goes the other way: year 100 of century 19 is 18 * 100 + 100 = 1900. The leap years 2000 and
  // 1900 differ in dividing by 400.
  ExpectVerdicts("frmTQTimeYear", {
                                      {Years(1, 1900, 0, 19), "19"},
                                      {Years(1, 1901, 0, 20), "19", false},
                                      {Years(2, 1900, 0, 19, 100), "1900"},
                                      {Years(3, 2000), " cos "},
                                      {Years(3, 2000), "KHOONG", false},
                                      {Years(3, 1900), "khoong"},
                                      {Years(6, 1945, 1903), "42"},
                                  });
}

}  // namespace
}  // namespace quorvia
