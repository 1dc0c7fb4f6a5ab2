#include <memory>

#include "core/time/calendar.h"
#include "teacher_input/checks/time/calendars.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

const QStringList kWeekdays{"Thứ hai", "Thứ ba", "Thứ tư", "Thứ năm", "Thứ sáu", "Thứ bảy", "Chủ nhật"};
constexpr auto kBlankMonth = "     ";

const char* const kMonthExamples[]{
    "(Ví dụ: Ngày 15 tháng 3 là thứ mấy?)",
    "(Ví dụ: Ngày thứ 7 cuối cùng của tháng 8 là ngày nào?)",
    "(Ví dụ: Tháng 3 có bao nhiêu ngày?)",
    "(Ví dụ: Tháng 7 có bao nhiêu ngày chủ nhật?)",
};
const char* const kYearExamples[]{
    "(Ví dụ: Ngày 15 tháng 3 năm 2006 là thứ mấy?)",
    "(Ví dụ: Ngày Thứ bảy cuối cùng của tháng 8 năm 2005\nlà ngày nào?)",
    "(Ví dụ: Tháng ba năm 2006 có bao nhiêu ngày?)",
    "(Ví dụ: Tháng 7 năm 2006 có bao nhiêu ngày chủ nhật?)",
    "(Ví dụ: Năm 2006 có bao nhiêu ngày chủ nhật?)",
    "(Ví dụ: Ngày cuối cùng của năm 2006 là thứ mấy?)",
    "(Ví dụ: Ngày đầu tiên của năm 2005 là thứ mấy?)",
    "(Ví dụ: Năm 2004 có phải là năm nhuận không?)",
};
const char* const kWeekExamples[]{
    "(Ví dụ: hôm nay là thứ mấy?)",
    "(Ví dụ: ngày 8 là thứ mấy?)",
    "(Ví dụ: thứ tư là ngày bao nhiêu?)",
    "(Ví dụ: hôm nay là thứ năm, ngày mai là thứ mấy?)",
    "(Ví dụ: hôm nay là thứ năm, hôm qua là thứ mấy?)",
    "(Ví dụ: hôm nay là ngày bao nhiêu?)",
};

// Which entries each question type of a calendar with the year uses: day, weekday, month.
struct Uses {
  bool Day;
  bool Weekday;
  bool Month;
};
constexpr Uses kYearTypeUses[]{{true, false, true},   {false, true, true},  {false, false, true},
                               {false, true, true},   {false, true, false}, {false, false, false},
                               {false, false, false}, {false, false, false}};

QStringList Years(QDate today) { return Numbered(today.year() - 3, today.year() + 2); }

Whole ChosenNumber(const List& list) { return list.Texts()[list.Index()].trimmed().toLongLong(); }

// The day list of a calendar, which the month and the year lists refill: the day that the teacher chose stays where
// the month has it, and the month's last day stands for it where the month is shorter, until a month that has the day
// brings it back. A blank month has no days, and the day comes back with the next month.
class DayList {
 public:
  explicit DayList(List& day) : day_(day), state_(std::make_shared<State>()) {
    day.OnChoice([&day, state = state_] {
      // A refill selects a day too, which is the list's choice and not the teacher's.
      if (state->Refilling) return;
      if (const Whole number = ChosenNumber(day); number > 0) state->Chosen = number;
    });
  }

  void Refill(Whole month, Whole year) const {
    const Whole days = DaysOfMonth(month, year);
    state_->Refilling = true;
    if (days == 0) {
      day_.SetTexts({QString()}, 0);
    } else {
      day_.SetTexts(Numbered(1, static_cast<int>(days)), static_cast<int>(std::min(state_->Chosen, days) - 1));
    }
    state_->Refilling = false;
  }

 private:
  struct State {
    Whole Chosen = 1;
    bool Refilling = false;
  };
  List& day_;
  std::shared_ptr<State> state_;
};

// A question on one month, whose year the question does not name.
void MonthCalendarPanel(Panel& panel) {
  const QDate today = panel.Context().Today;
  List& type = panel.AddList("Combo3", "Chọn dạng câu hỏi:", {" Dạng 1", " Dạng 2", " Dạng 3", " Dạng 4"});
  QLabel& example = panel.AddText("lblcauhoi(1)");
  QStringList months = Numbered(1, 12, "Tháng %1");
  months.append(kBlankMonth);
  List& month = panel.AddList("cmdthang", "Chọn tháng:", months);
  List& year = panel.AddList("cmdnam", "Chọn năm:", Years(today));
  List& day = panel.AddList("cmdngay", "Chọn ngày:", Numbered(1, 31));
  List& weekday = panel.AddList("cmdthu", "Chọn thứ:", kWeekdays);

  const auto month_number = [&month] { return month.Index() < 12 ? Whole{month.Index() + 1} : 0; };
  type.OnChoice([&] {
    example.setText(kMonthExamples[type.Index()]);
    day.setVisible(type.Index() == 0);
    weekday.setVisible(type.Index() == 1 || type.Index() == 3);
    panel.HideMessage();
  });
  const DayList days(day);
  const auto refill = [&, days, month_number] { days.Refill(month_number(), year.Number()); };
  month.OnChoice(refill);
  year.OnChoice(refill);

  panel.OnAccept([&, month_number](Problem& draft) {
    CheckMonthCalendar({.Type = type.Index() + 1,
                        .Month = month_number(),
                        .Year = year.Number(),
                        .Day = ChosenNumber(day),
                        .Weekday = weekday.Texts()[weekday.Index()]},
                       draft);
  });
}

// A question on a month and its year, or on a year.
void YearCalendarPanel(Panel& panel) {
  const QDate today = panel.Context().Today;
  List& type = panel.AddList("CboQuest", "Dạng câu hỏi:", Numbered(1, 8, "Dạng %1"));
  QLabel& example = panel.AddText("LblVD");
  List& weekday = panel.AddList("CboThu", "Chọn thứ:", kWeekdays);
  List& day = panel.AddList("Cbongay", "Chọn ngày:", Numbered(1, 31));
  List& month = panel.AddList("CboThang", "Chọn tháng:", Numbered(1, 12, "Tháng %1"));
  List& year = panel.AddList("CboNam", "Chọn năm: ", Years(today));

  type.OnChoice([&] {
    const Uses uses = kYearTypeUses[type.Index()];
    example.setText(kYearExamples[type.Index()]);
    day.setVisible(uses.Day);
    weekday.setVisible(uses.Weekday);
    month.setVisible(uses.Month);
    panel.HideMessage();
  });
  const DayList days(day);
  const auto refill = [&, days] { days.Refill(month.Index() + 1, year.Number()); };
  month.OnChoice(refill);
  year.OnChoice(refill);
  year.Select(3);  // this year
  month.Select(today.month() - 1);

  panel.OnAccept([&](Problem& draft) {
    CheckYearCalendar({.Type = type.Index() + 1,
                       .Month = month.Index() + 1,
                       .Year = year.Number(),
                       .Day = ChosenNumber(day),
                       .Weekday = weekday.Texts()[weekday.Index()]},
                      draft);
  });
}

// A question on the week of a date, today's unless the teacher types another.
void WeekPanel(Panel& panel) {
  Box& date = panel.AddBox("Medbox", "Nhập ngày hôm nay:", Digits(10, "/"));
  List& type = panel.AddList("Cbocauhoi", "Chọn dạng câu hỏi:", Numbered(1, 6, "Dạng %1"));
  QLabel& example = panel.AddText("lblvidu");
  List& day = panel.AddList("Cbngay", "Chọn ngày:", Numbered(1, 7));
  List& weekday =
      panel.AddList("Cobthu", "Chọn thứ:", {"Thứ 2", "Thứ 3", "Thứ 4", "Thứ 5", "Thứ 6", "Thứ 7", "Chủ nhật"});

  // The day list follows the date in the box whenever it holds one, and keeps the day chosen where the new week has
  // it.
  const auto refresh_week = [&] {
    const std::optional<QDate> typed = TypedDate(date.text());
    if (!typed) return;
    QStringList days;
    for (const Whole number : FillWeekDays(*typed)) days.append(QString::number(number));
    const QString chosen = day.Texts().value(day.Index());
    day.SetTexts(days, static_cast<int>(std::max<qsizetype>(days.indexOf(chosen), 0)));
  };
  date.OnChange(refresh_week);
  panel.AddButton("Command3", "Nạp ngày hệ thống", [&, refresh_week] {
    date.setText(FormatDateDMY(panel.Context().Today));
    refresh_week();
  });
  type.OnChoice([&] {
    example.setText(kWeekExamples[type.Index()]);
    day.setVisible(type.Index() == 1);
    weekday.setVisible(type.Index() == 2);
    panel.HideMessage();
  });
  date.setText(FormatDateDMY(panel.Context().Today));
  refresh_week();

  // The date is read from the box at OK, however the teacher left it.
  panel.OnAccept([&](Problem& draft) {
    const Whole weekday_number = weekday.Index() == 6 ? 1 : weekday.Index() + 2;
    CheckWeek(date.text(), type.Index() + 1, ChosenNumber(day), weekday_number, draft);
  });
}

}  // namespace

void AddCalendarPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::MonthCalendar), MonthCalendarPanel);
  list.Add(InputPanel(TeacherPanel::YearCalendar), YearCalendarPanel);
  list.Add(InputPanel(TeacherPanel::WeekOfDate), WeekPanel);
}

}  // namespace quorvia::input
