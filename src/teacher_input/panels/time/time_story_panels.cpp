/*
 * Builds the panels for stories on a time of day, on a span of dates, and on years, centuries and
 * dated events. Choice handlers decide which controls are shown and which entries the lists offer,
 * and the accept handler turns list positions into numbers and passes everything to a check with
 * the draft. Several lists are refilled while the panel is open, so a position has meaning only
 * together with the texts that the list holds at that moment. Values that must survive a refill or
 * outlive the panel function are captured by value or held in shared state.
 */
#include <algorithm>
#include <array>
#include <memory>

#include "core/time/calendar.h"
#include "core/time/historical_events.h"
#include "teacher_input/checks/time/time_stories.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The position in either list, counted from 1, is the story number passed on, and the level tells
// which of the two lists it belongs to.
const QStringList kMinuteStories{"Em đi học", "Phim hoạt hình", "Mẹ đi chợ"};
const QStringList kHourStories{"Em học bài", "Biểu diễn văn nghệ", "Mẹ đi làm"};

// A story of a time of day: its start, and the time it takes or its end, typed or drawn.
void TimeOfDayPanel(Panel& panel) {
  panel.PrefixRefusals();
  Options& level = panel.AddOptions("OptTQ1", "Dạng toán thời gian",
                                    {"Đơn giản (tính toán theo phút)", "Phức tạp (tính toán trong ngày)"});
  Options& asked = panel.AddOptions("OptIO1", "Kiểu Input/ Output", {"Tính thời gian đích", "Tính khoảng thời gian"});
  Options& wording = panel.AddOptions("OptTmDisp", "Cách thể hiện thông tin thời gian",
                                      {"Thể hiện kiểu đơn giản", "Thể hiện đa dạng"});
  List& story = panel.AddList("CmbTQ1", "Chọn dạng toán có lời văn:", kMinuteStories);
  const Boxes start = panel.AddBoxTable("TxtX1", "Thời gian gốc:", 1, {"Giờ", "Phút"}, Digits(2));
  const Boxes second = panel.AddBoxTable("TxtX_X2", "Khoảng thời gian:", 1, {"Giờ", "Phút"}, Digits(2));

  // Level, Asked and Story count from 1, but Wording counts from 0.
  const auto choice = [&] {
    return DayStoryChoice{
        .Level = level.Index() + 1, .Asked = asked.Index() + 1, .Wording = wording.Index(), .Story = story.Index() + 1};
  };
  // The stories listed are those that the level tells; an end time has hours, and so has a time taken in hours.
  const auto lay_out = [&, second] {
    const QStringList& stories = level.Index() == 0 ? kMinuteStories : kHourStories;
    // This handler also runs when the question type changes, and the test keeps the chosen story
    // then; only a change of level starts again at the first one.
    if (story.Texts() != stories) story.SetTexts(stories, 0);
    // The hour box is hidden in just one case, a time taken that is reckoned in minutes.
    second[0]->setVisible(level.Index() == 1 || asked.Index() == 1);
    panel.SetCaption(*second[0]->parentWidget(), asked.Index() == 0 ? "Khoảng thời gian:" : "Thời gian đích:");
    panel.HideMessage();
  };
  level.OnChoice(lay_out);
  asked.OnChoice(lay_out);

  // The item tells its stories at its own level, which the panel begins with.
  panel.OpenOnItem({{level, &Problem::UnitIndex}});
  // A problem of the item that tells the story chosen, as the pupil's draw gives it; none without an item.
  const auto draw_of_item = [&]() -> std::optional<Problem> {
    // Draws are random, so the story wanted may take several. After 100 misses the result is
    // empty, just as without an item, and the buttons fall back on their own ranges.
    constexpr int kMostDraws = 100;
    for (int draw = 0; draw < kMostDraws; ++draw) {
      std::optional<Problem> drawn = panel.DrawOfItem();
      if (!drawn) return std::nullopt;
      // The item's level and story numbers count from 1, the list positions from 0.
      if (drawn->UnitIndex == level.Index() + 1 && drawn->ProblemMode == story.Index() + 1) return drawn;
    }
    return std::nullopt;
  };
  // The typed start in minutes from midnight: 7 and 45 give 7 * 60 + 45 = 465. A box that holds no
  // number counts as 0.
  const auto start_time = [start] {
    return DigitsNumber(start[0]->text()).value_or(0) * 60 + DigitsNumber(start[1]->text()).value_or(0);
  };

  panel.AddButton("Command3", "Sinh ngẫu nhiên", [&, start, choice, draw_of_item] {
    if (const std::optional<Problem> drawn = draw_of_item()) {
      return start.SetNumbers({drawn->Quantity1Big, drawn->Quantity1Small});
    }
    // Without a matching problem, the hour comes from the range of the story and level, and the
    // minutes are drawn from 1 to 59, so this start is not on the full hour.
    const TimeRange hours = StartHours(choice().Level, choice().Story);
    start.SetNumbers({panel.Random().RandomBetween(hours.Least, hours.Most), panel.Random().RandomBetween(1, 59)});
  });
  // Fills the second pair of boxes. It first settles how long the story takes, from the item's
  // problem or from ranges, and then writes either that time or the end it leads to.
  panel.AddButton("Command4", "Sinh ngẫu nhiên", [&, start, second, choice, draw_of_item, start_time] {
    const DayStoryChoice chosen = choice();
    RandomSource& random = panel.Random();
    const bool in_minutes = chosen.Level == 1;
    Whole taken_hours = 0;
    Whole taken_minutes = 0;
    if (const std::optional<Problem> drawn = draw_of_item()) {
      // An end follows a start of the story: the item's own where none is typed yet.
      if (start[0]->text().isEmpty()) start.SetNumbers({drawn->Quantity1Big, drawn->Quantity1Small});
      taken_hours = drawn->AnswerBig;
      taken_minutes = drawn->AnswerSmall;
    } else {
      const TimeRange hours = DurationHours(chosen.Level, chosen.Story);
      // At the first level the time taken has no hours and 5 to 59 minutes; at the second the
      // hours come from the story's range.
      taken_hours = in_minutes ? 0 : random.RandomBetween(hours.Least, hours.Most);
      taken_minutes = in_minutes ? random.RandomBetween(5, 59) : random.RandomBetween(1, 59);
    }
    // When the end is asked for, the boxes hold the time taken and nothing needs adding.
    if (chosen.Asked == 1) return second.SetNumbers({taken_hours, taken_minutes});
    // An end time, carried at 60 minutes.
    const Whole end = start_time() + taken_hours * 60 + taken_minutes;
    // From 7:45 with 1 hour 30 minutes taken, the end is 465 + 90 = 555 minutes, written as 9 and
    // 15.
    second.SetNumbers({end / 60, end % 60});
  });

  panel.OnAccept([start, second, choice](Problem& draft) {
    // Asks whether the box itself was hidden, whatever the state of the window around it. A hidden
    // hour box is passed as empty, even if the button has put a 0 in it.
    const bool has_hours = second[0]->isVisibleTo(second[0]->parentWidget());
    CheckTimeOfDayEntries(
        {start[0]->text(), start[1]->text(), has_hours ? second[0]->text() : QString(), second[1]->text()}, choice(),
        draft);
  });
}

QStringList DateDays(int last) { return Numbered(1, last); }

// A span of days: a start date and the days, or a start and an end date.
void DateSpanPanel(Panel& panel) {
  const QDate today = panel.Context().Today;
  List& story = panel.AddList("CboLoiVan", "Lời văn trong bài toán là:",
                              {"Bố đi công tác", "đoàn văn công biểu diễn", "Phóng tàu vũ trụ con thoi"});
  Options& asked = panel.AddOptions("OptIOType", "Kiểu dạng đề bài:", {"Tính thời gian kết thúc", "Tính số ngày"});
  Options& level = panel.AddOptions(
      "OptLevel", "Mức độ, phạm vi kiến thức:", {"Tính toán trong tháng", "Tính toán trong năm", "Tổng quát"});
  // Every month has 27 days, so a start chosen here is a real date in any month and year.
  List& start_day = panel.AddList("CboTimeBG(0)", "Thời gian bắt đầu: ngày", DateDays(27));
  List& start_month = panel.AddList("CboTimeBG(1)", "tháng", Numbered(1, 12, "%1"));
  List& start_year = panel.AddList("CboTimeBG(2)", "năm", Numbered(2000, today.year()));
  Box& days = panel.AddBox("txtSoNgay", "Số ngày", Digits(3));
  List& end_day = panel.AddList("CboTimeKT(0)", "Thời gian kết thúc: ngày", DateDays(31));
  List& end_month = panel.AddList("CboTimeKT(1)", "tháng", Numbered(1, 12, "%1"));
  List& end_year = panel.AddList("CboTimeKT(2)", "năm", Numbered(2000, today.year()));
  Tick& calendar = panel.AddTick("ChkHienLich", "Hiện lịch khi tính toán");

  // The third story may go back to 1990. The year that the teacher chose stays where the new list has it, and comes
  // back with a list that has it again; a refill's own choice is not the teacher's.
  struct ChosenYears {
    // The years are kept as text because positions shift with the list: 2005 is at index 5 when
    // the list starts at 2000 and at 15 when it starts at 1990.
    std::array<QString, 2> Years;
    bool Refilling = false;
  };
  // Shared, because the choice handlers and fill_years must see the same state after this function
  // has returned.
  const auto chosen = std::make_shared<ChosenYears>();
  const std::array<List*, 2> year_lists{&start_year, &end_year};
  for (std::size_t i = 0; i < year_lists.size(); ++i) {
    year_lists[i]->OnChoice([list = year_lists[i], i, chosen] {
      if (!chosen->Refilling) chosen->Years[i] = list->Texts().value(list->Index());
    });
  }
  const auto fill_years = [&, today, chosen, year_lists] {
    const QStringList years = Numbered(story.Index() == 2 ? 1990 : 2000, today.year());
    // Set before the lists change, so that the selection made by SetTexts does not overwrite the
    // remembered year.
    chosen->Refilling = true;
    for (std::size_t i = 0; i < year_lists.size(); ++i) {
      // A year that the new list lacks gives -1, which becomes the first entry. With 1995 chosen
      // for the third story, a change to the first shows 2000, and going back shows 1995 again.
      const qsizetype kept = years.indexOf(chosen->Years[i]);
      year_lists[i]->SetTexts(years, static_cast<int>(std::max<qsizetype>(kept, 0)));
    }
    chosen->Refilling = false;
    panel.HideMessage();
  };
  story.OnChoice(fill_years);
  asked.OnChoice([&] {
    // The teacher gives either the number of days or the end date, and only the controls for that
    // one are shown.
    const bool asks_days = asked.Index() == 1;
    days.setVisible(!asks_days);
    for (List* list : {&end_day, &end_month, &end_year}) list->setVisible(asks_days);
    panel.HideMessage();
  });
  level.OnChoice([&] { panel.HideMessage(); });
  panel.OpenOnItem({{level, &Problem::UnitIndex}});

  panel.OnAccept([&](Problem& draft) {
    const QDate start(static_cast<int>(start_year.Number()), start_month.Index() + 1, start_day.Index() + 1);
    // The day list runs to 31 for every month, so a choice such as 31 April makes an invalid
    // QDate, not a date in May.
    const QDate end(static_cast<int>(end_year.Number()), end_month.Index() + 1, end_day.Index() + 1);
    // The day count and the end date are both passed, whichever is hidden; Asked tells them apart.
    CheckDateSpan({.Story = story.Index() + 1,
                   .Asked = asked.Index() + 1,
                   .Level = level.Index() + 1,
                   .ShowsCalendar = calendar.IsTicked()},
                  start, days.text(), end, draft);
  });
}

// The events of history, then the inventions, each by its year.
std::vector<DatedEvent> AllEvents() {
  std::vector<DatedEvent> events = HistoricalEvents(EventKind::History);
  for (const DatedEvent& event : HistoricalEvents(EventKind::Invention)) events.push_back(event);
  return events;
}

// Keeps one entry per event in the same order, repeated years included, because the position in
// the list is used to find the event's text.
QStringList YearsOf(const std::vector<DatedEvent>& events) {
  QStringList years;
  for (const DatedEvent& event : events) years.append(QString::number(event.Year));
  return years;
}

// A year problem of six kinds, on a year, a year of a century, or events.
void YearProblemPanel(Panel& panel) {
  const QDate today = panel.Context().Today;
  const std::vector<DatedEvent> events = AllEvents();
  // The prompt takes index 0, so the position of a kind is its number, 1 to 6, with nothing to
  // add.
  List& kind = panel.AddList("CboKieu", "Chọn kiểu bài toán:",
                             {"Chọn kiểu bài toán", "Năm **** thuộc thế kỉ nào.", "Năm thứ * của thế kỉ ** là năm nào.",
                              "Năm ** có phải là năm nhuận không.", "Sự kiện * thuộc thế kỉ nào",
                              "Sự kiện * cách đây bao nhiêu năm", "Thời gian giữa hai sự kiện"});
  List& year = panel.AddList("CboYearBG", "Năm:", Numbered(100, 3000));
  QLabel& first_event = panel.AddText("LblSuKien(0)");
  List& second_year = panel.AddList("CboYearKT", "Sự kiện năm:", YearsOf(events));
  QLabel& second_event = panel.AddText("LblSuKien(1)");
  List& century = panel.AddList("CboCen", "Thế kỉ", Numbered(2, static_cast<int>(CenturyOf(today.year()))));
  List& position = panel.AddList("CboNamThu", "Năm thứ", Numbered(1, 100));
  Tick& calendar = panel.AddTick("ChkShowCalen", "Hiển thị lịch(On/Of)");
  for (QLabel* event : {&first_event, &second_event}) event->setWordWrap(true);

  const auto is_event = [&kind] { return kind.Index() >= 4; };
  // Takes its own copy of the events. The list given must hold YearsOf(events), or its position
  // would not fit the events.
  const auto event_text = [events](const List& list) { return events[list.Index()].Text; };
  year.OnChoice([&, is_event, event_text] {
    // For the other kinds the list holds plain years, up to 2901 of them, so its position must not
    // be used to look up an event.
    first_event.setText(is_event() ? event_text(year) : QString());
    first_event.setVisible(is_event());
  });
  second_year.OnChoice([&, event_text] { second_event.setText(event_text(second_year)); });
  kind.OnChoice([&, events, today] {
    const int chosen = kind.Index();
    year.setVisible(chosen == 1 || chosen == 3 || chosen >= 4);
    century.setVisible(chosen == 2);
    position.setVisible(chosen == 2);
    second_year.setVisible(chosen == 6);
    second_event.setVisible(chosen == 6);
    calendar.setVisible(chosen == 3);
    first_event.setVisible(chosen >= 4);
    panel.SetCaption(year, chosen >= 4 ? "Sự kiện năm:" : "Năm:");
    // The list starts at 100, so the position of this year is the year less 100: 2020 is at 1920.
    // The second kind leaves the list as it was, since it is hidden there.
    if (chosen == 1) year.SetTexts(Numbered(100, 3000), today.year() - 100);
    if (chosen == 3) year.SetTexts(Numbered(1001, today.year()), 0);
    if (chosen >= 4) year.SetTexts(YearsOf(events), 0);
    panel.HideMessage();
  });
  // The panel opens on the kind of the item, or of the problem on the board where the window makes its own.
  if (!panel.OpenOnItem({{kind, &Problem::UnitIndex, 0}})) {
    // Numbers outside 1 to 6 are ignored and the prompt stays selected.
    if (const Whole shown = panel.Context().CurrentProblem.UnitIndex; shown >= 1 && shown <= 6) {
      kind.Select(static_cast<int>(shown));
    }
  }

  panel.OnAccept([&, today](Problem& draft) {
    // Each value is passed whatever the kind, hidden controls included. For events, Year and
    // SecondYear are the years shown, not positions in the list.
    CheckYearProblem({.Kind = kind.Index(),
                      .Year = year.Number(),
                      .SecondYear = second_year.Number(),
                      .Century = century.Number(),
                      .Position = position.Number(),
                      .ShowsCalendar = calendar.IsTicked()},
                     today, draft);
  });
}

}  // namespace

void AddTimeStoryPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::TimeOfDayStory), TimeOfDayPanel);
  list.Add(InputPanel(TeacherPanel::DateSpanStory), DateSpanPanel);
  list.Add(InputPanel(TeacherPanel::YearAndCentury), YearProblemPanel);
}

}  // namespace quorvia::input
