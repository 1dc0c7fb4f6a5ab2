#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

const InputRequest kMonth = InputPanel(TeacherPanel::MonthCalendar);
const InputRequest kYearCalendar = InputPanel(TeacherPanel::YearCalendar);
const InputRequest kWeek = InputPanel(TeacherPanel::WeekOfDate);
const InputRequest kConversion = InputPanel(TeacherPanel::TimeUnitConversion);
const InputRequest kTimeOfDay = InputPanel(TeacherPanel::TimeOfDayStory);
const InputRequest kDateSpan = InputPanel(TeacherPanel::DateSpanStory);
const InputRequest kYears = InputPanel(TeacherPanel::YearAndCentury);

class CalendarPanels : public InputFixture {
 protected:
  void SetUp() override { context_.Today = QDate(2026, 12, 28); }
};

TEST_F(CalendarPanels, AcceptAndRefuseAsTheirRulesSay) {
  struct Case {
    const InputRequest& Request;
    const char* Values;
    const char* Result;  // "accepted", or the refusal
  };
  const Case cases[] = {
      {kMonth, "Combo3=0;cmdthang=12", "Chưa chọn tháng"},
      {kMonth, "Combo3=2;cmdthang=12", "Chưa chọn tháng"},
      {kMonth, "Combo3=0;cmdthang=1;cmdnam='2028';cmdngay='29'", "accepted"},
      {kMonth, "Combo3=1;cmdthang=4;cmdthu=3;cmdnam='2025'", "accepted"},
      {kMonth, "Combo3=2;cmdthang=4;cmdnam='2025'", "accepted"},
      {kYearCalendar, "CboQuest=0", "accepted"},
      {kWeek, "Medbox=31/02/2024", "Ngày không hợp lệ. Hãy viết ngày theo dạng ngày/tháng/năm, ví dụ 05/09/2026."},
      {kWeek, "Medbox=__/__/____", "Bạn chưa nhập ngày"},
      {kWeek, "Medbox=15/06/2006", "accepted"},
      {kConversion, "optTime=0;OptNho=0;OptDongian=0;txtinput0=130",
       "Lỗi: giây phải từ 1 đến 9999 và giây phải chia hết cho 60"},
      {kConversion, "optTime=0;OptNho=0;OptDongian=1;txtinput0=120",
       "Lỗi: giây phải từ 1 đến 9999 và giây phải không chia hết cho 60"},
      {kConversion, "optTime=1;OptNho=0;OptDongian=1;txtinput0=2",
       "Lỗi: phút phải lớn hơn 60 để đổi được ra giờ và phút"},
      {kConversion, "optTime=1;OptNho=0;OptDongian=1;txtinput0=59",
       "Lỗi: phút phải lớn hơn 60 để đổi được ra giờ và phút"},
      {kConversion, "optTime=1;OptNho=0;OptDongian=1;txtinput0=61", "accepted"},
      {kConversion, "optTime=1;OptNho=1;OptDongian=1;txtinput0=2;txtinput1=0",
       "Lỗi: giờ phải từ 1 đến 9999, phút phải từ 1 đến 59"},
      {kConversion, "optTime=1;OptNho=1;OptDongian=1;txtinput0=2",
       "Lỗi: Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!"},
      {kConversion, "optTime=5;OptNho=1;OptDongian=0;txtinput0=999", "accepted"},
      {kConversion, "optTime=5;OptNho=1;OptDongian=0;txtinput0=1000", "Lỗi: thế kỉ phải từ 1 đến 999"},
      {kTimeOfDay, "TxtX10=6;TxtX11=0;TxtX_X21=30", "Lỗi: Dữ liệu bạn nhập chưa hợp lý!"},
      {kTimeOfDay, "OptIO1=1;TxtX10=7;TxtX11=10;TxtX_X20=7;TxtX_X21=65", "Lỗi: Dữ liệu bạn nhập chưa hợp lý!"},
      {kTimeOfDay, "OptTQ1=1;CmbTQ1=2;TxtX10=5;TxtX11=10;TxtX_X20=3;TxtX_X21=1", "accepted"},
      {kTimeOfDay, "OptTQ1=1;CmbTQ1=2;TxtX10=5;TxtX11=10;TxtX_X20=2;TxtX_X21=59", "Lỗi: Dữ liệu bạn nhập chưa hợp lý!"},
      {kTimeOfDay, "OptTQ1=1;OptIO1=1;CmbTQ1=2;TxtX10=5;TxtX11=10;TxtX_X20=8;TxtX_X21=11", "accepted"},
      {kTimeOfDay, "OptTQ1=1;OptIO1=1;CmbTQ1=2;TxtX10=5;TxtX11=10;TxtX_X20=8;TxtX_X21=10",
       "Lỗi: Dữ liệu bạn nhập chưa hợp lý!"},
      {kDateSpan, "CboTimeBG(1)='2';CboTimeBG(2)='2001';txtSoNgay=27", "accepted"},
      {kDateSpan, "CboTimeBG(1)='2';CboTimeBG(2)='2001';txtSoNgay=28",
       "Số ngày phải từ 1 đến 27 để thỏa mãn phạm vi tính toán trong tháng"},
      {kDateSpan, "OptLevel=1;CboTimeBG(0)='27';CboTimeBG(1)='12';txtSoNgay=5",
       "Số ngày phải từ 1 đến 4 để thỏa mãn phạm vi tính toán trong năm"},
      {kDateSpan, "txtSoNgay=", "Số ngày phải từ 1 đến 30 để thỏa mãn phạm vi tính toán trong tháng"},
      {kDateSpan, "OptIOType=1;OptLevel=2;CboTimeBG(1)='4';CboTimeKT(0)='31';CboTimeKT(1)='4'",
       "Ngày kết thúc không có trong tháng đó"},
      // A span of days keeps to the bounds of its level and story, so that its answer fits the pupil's box.
      {kDateSpan, "CboLoiVan=2;OptIOType=1;OptLevel=2;CboTimeBG(2)='1990';CboTimeKT(2)='2026'",
       "Số ngày phải từ 5 đến 50"},
      {kDateSpan, "OptIOType=1;OptLevel=2;CboTimeBG(1)='12';CboTimeKT(1)='1';CboTimeKT(2)='2001';CboTimeKT(0)='9'",
       "accepted"},
      {kDateSpan, "OptIOType=1;CboTimeBG(1)='3';CboTimeKT(1)='2'", "Thời gian bắt đầu phải nhỏ hơn thời gian kết thúc"},
      {kYears, "CboKieu=0", "Bạn chưa chọn kiểu bài toán!"},
      {kYears, "CboKieu=6;CboYearBG='1945';CboYearKT='1945'", "Hai sự kiện bạn chọn không được trùng nhau!"},
      {kYears, "CboKieu=6;CboYearBG='1969';CboYearKT='1945'", "accepted"},
  };
  for (const Case& c : cases) EXPECT_EQ(Submit(c.Request, c.Values), AsShown(c.Result)) << c.Values;
}

// The month and the year lists refill the day list: the day chosen stays where the month has it, and the month's
// last day stands for it where the month is shorter. A choice is its place from 0, or its text in quotes.
TEST_F(CalendarPanels, KeepTheDayWhenTheMonthOrTheYearChanges) {
  const struct {
    const InputRequest& Request;
    const char* Values;
    Whole Day;
    Whole Month;
  } cases[] = {
      {kYearCalendar, "Cbongay='15';CboThang='Tháng 9';CboNam='2026'", 15, 9},
      {kYearCalendar, "CboThang=0;Cbongay='31';CboThang=3", 30, 4},
      {kYearCalendar, "CboNam='2028';CboThang=0;Cbongay='31';CboThang=1", 29, 2},
      {kYearCalendar, "CboThang=0;Cbongay='31';CboThang=1;CboNam='2028'", 29, 2},
      {kYearCalendar, "CboNam='2028';CboThang=1;Cbongay='29';CboNam='2027'", 28, 2},
      // The 31st chosen comes back after February, where the month has it, and April's last day stands for it.
      {kYearCalendar, "CboNam='2026';CboThang='Tháng 1';Cbongay='31';CboThang='Tháng 2';CboThang='Tháng 3'", 31, 3},
      {kYearCalendar, "CboThang=0;Cbongay='31';CboThang=1;CboThang=3", 30, 4},
      {kYearCalendar, "CboNam='2028';CboThang=1;Cbongay='29';CboNam='2027';CboNam='2028'", 29, 2},
      {kMonth, "cmdngay='31';cmdthang=1;cmdthang=10", 30, 11},
      {kMonth, "cmdngay='31';cmdthang=1;cmdthang=12;cmdthang=2", 31, 3},
      {kMonth, "cmdnam='2028';cmdngay='31';cmdthang=1", 29, 2},
      {kMonth, "cmdthang=1;cmdnam='2028';cmdngay='29';cmdnam='2027'", 28, 2},
      // A blank month has no days; the next month brings the day back.
      {kMonth, "cmdngay='19';cmdthang=12;cmdthang=6", 19, 7},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Submit(c.Request, c.Values), "accepted") << c.Values;
    EXPECT_EQ(std::pair(problem_.CalendarDay, problem_.CalendarMonth), std::pair(c.Day, c.Month)) << c.Values;
  }
}

TEST_F(CalendarPanels, WriteTheProblemThatTheWindowsAsk) {
  ASSERT_EQ(Submit(kYearCalendar, "CboThang=3;CboQuest=5;CboNam='2028'"), "accepted");
  EXPECT_EQ(problem_.CalendarMonth, 12);  // the last day of the year is on December's page
  EXPECT_EQ(problem_.CalendarWithYear, 1);

  // The date is read from the box at OK, and the weekday list counts from Monday.
  ASSERT_EQ(Submit(kWeek, "Cbocauhoi=2;Cobthu=6;Medbox=29/02/2028"), "accepted");
  EXPECT_EQ(problem_.TodayDate, QDate(2028, 2, 29));
  EXPECT_EQ(problem_.ResultPlaces, 1);
  EXPECT_EQ(problem_.QuestionType, 3);

  // 6:30 and 30 minutes end at 7:00.
  ASSERT_EQ(Submit(kTimeOfDay, "TxtX10=6;TxtX11=30;TxtX_X21=30"), "accepted");
  EXPECT_EQ(std::pair(problem_.Quantity2Big, problem_.Quantity2Small), std::pair(Whole{7}, Whole{0}));
  ASSERT_EQ(Submit(kTimeOfDay, "OptTQ1=1;OptIO1=1;TxtX10=5;TxtX11=50;TxtX_X20=7;TxtX_X21=5"), "accepted");
  EXPECT_EQ(std::pair(problem_.AnswerBig, problem_.AnswerSmall), std::pair(Whole{1}, Whole{15}));

  ASSERT_EQ(Submit(kDateSpan, "OptLevel=2;CboTimeBG(0)='20';CboTimeBG(1)='12';CboTimeBG(2)='2025';txtSoNgay=20"),
            "accepted");
  EXPECT_EQ(QDate(problem_.EndYear, problem_.EndMonth, problem_.ToUnitIndex), QDate(2026, 1, 9));
  // The story that may go back to 1990 keeps the year chosen before it.
  ASSERT_EQ(Submit(kDateSpan, "CboTimeBG(2)='2010';CboLoiVan=2;txtSoNgay=5"), "accepted");
  EXPECT_EQ(problem_.CalendarYear, 2010);
  // A year before 2000 comes back with the story that has it.
  ASSERT_EQ(Submit(kDateSpan, "CboLoiVan=2;CboTimeBG(2)='1995';CboLoiVan=0;CboLoiVan=2;txtSoNgay=5"), "accepted");
  EXPECT_EQ(problem_.CalendarYear, 1995);

  ASSERT_EQ(Submit(kYears, "CboKieu=2;CboCen='21';CboNamThu='1'"), "accepted");
  EXPECT_EQ(problem_.AnswerSmall, 2001);
  ASSERT_EQ(Submit(kYears, "CboKieu=5;CboYearBG='1945'"), "accepted");
  EXPECT_EQ(problem_.QuestionType, 2026 - 1945);
  ASSERT_EQ(Submit(kConversion, "optTime=1;OptNho=1;OptDongian=0;txtinput0=5"), "accepted");
  EXPECT_EQ(std::tuple(problem_.UnitIndex, problem_.ProblemOption, problem_.ProblemVariant, problem_.Quantity1Big),
            std::tuple(Whole{2}, Whole{1}, Whole{1}, Whole{5}));
}

// What "Sinh ngẫu nhiên" draws, the panel accepts, for every level, question and story.
TEST_F(CalendarPanels, AcceptWhatTheyDraw) {
  for (int level = 0; level < 2; ++level) {
    for (int asked = 0; asked < 2; ++asked) {
      for (int story = 0; story < 3; ++story) {
        for (int round = 0; round < 10; ++round) {
          const QString values =
              QString("OptTQ1=%1;OptIO1=%2;CmbTQ1=%3;Command3;Command4").arg(level).arg(asked).arg(story);
          EXPECT_EQ(Submit(kTimeOfDay, values), "accepted") << values;
          EXPECT_LT(problem_.Quantity2Small, 60);
        }
      }
    }
  }
}

}  // namespace
}  // namespace quorvia
