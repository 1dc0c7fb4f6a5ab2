/*
 * Turns the teacher's entries for three sorts of time story (a time of day, a span of dates, a
 * question on years) into the slots of a draft. Each check refuses through Require before it
 * writes, so a refused entry leaves the draft as it was. Time of day and dates follow one path:
 * the teacher gives the start and one second value, the length is worked out from them, and the
 * end that is stored is rebuilt from start plus length. The ranges for times of day come from one
 * table, which the two range functions also read.
 */
#include "teacher_input/checks/time/time_stories.h"

#include "core/time/calendar.h"

namespace quorvia::input {
namespace {

constexpr Whole kMinutesInHour = 60;

struct StoryRanges {
  TimeRange StartHours;
  TimeRange Hours;    // of the time taken
  TimeRange Minutes;  // of the time taken
};

// By level and story, as the drawn problems have them.
constexpr StoryRanges kRanges[2][3]{
    {{{6, 9}, {0, 0}, {5, 59}}, {{5, 10}, {0, 0}, {5, 59}}, {{6, 10}, {0, 0}, {5, 59}}},
    {{{5, 9}, {1, 2}, {1, 59}}, {{5, 8}, {1, 3}, {1, 59}}, {{5, 8}, {3, 8}, {1, 59}}},
};

// Level and story count from 1 and the table from 0, so level 2, story 3 reads kRanges[1][2].
// Anything outside the table gives null, which callers must test before use.
const StoryRanges* RangesOf(Whole level, Whole story) {
  if (level < 1 || level > 2 || story < 1 || story > 3) return nullptr;
  return &kRanges[level - 1][story - 1];
}

bool Within(Whole value, TimeRange range) { return value >= range.Least && value <= range.Most; }

// An empty box counts 0, but an unreadable one gives -1, which lies below the least value of the
// ranges it is held against and so is refused there.
Whole NumberIn(const QString& entry) { return entry.isEmpty() ? 0 : DigitsNumber(entry).value_or(-1); }

}  // namespace

// An unknown level or story gives the range 0 to 0 and no refusal, unlike CheckTimeOfDayEntries.
TimeRange StartHours(Whole level, Whole story) {
  const StoryRanges* ranges = RangesOf(level, story);
  return ranges ? ranges->StartHours : TimeRange{};
}

TimeRange DurationHours(Whole level, Whole story) {
  const StoryRanges* ranges = RangesOf(level, story);
  return ranges ? ranges->Hours : TimeRange{};
}

void CheckTimeOfDayEntries(const Entries& entries, const DayStoryChoice& choice, Problem& draft) {
  const StoryRanges* ranges = RangesOf(choice.Level, choice.Story);
  // The lines below dereference the ranges, so this test must stay ahead of them.
  Require(ranges != nullptr, "Dữ liệu bạn nhập chưa hợp lý!");
  const Whole start_hours = NumberIn(entries.value(0));
  const Whole start_minutes = NumberIn(entries.value(1));
  const Whole hours = NumberIn(entries.value(2));
  const Whole minutes = NumberIn(entries.value(3));
  const Whole start = start_hours * kMinutesInHour + start_minutes;
  const bool asks_end = choice.Asked == 1;
  // The time taken is checked by its parts, an end time by its minutes and by how long after the start it is.
  const Whole taken = asks_end ? hours * kMinutesInHour + minutes : hours * kMinutesInHour + minutes - start;
  // The shortest and longest time taken, in minutes: hours 1 to 2 with minutes 1 to 59 give 61 to
  // 179.
  const TimeRange span{ranges->Hours.Least * kMinutesInHour + ranges->Minutes.Least,
                       ranges->Hours.Most * kMinutesInHour + ranges->Minutes.Most};
  // An end of 7:10 after a start of 5:30 is 430 - 330 = 100 minutes taken, and that is held
  // against the span. An end before the start gives a negative length and fails.
  const bool second_fits = asks_end ? Within(hours, ranges->Hours) && Within(minutes, ranges->Minutes)
                                    : Within(minutes, {0, kMinutesInHour - 1}) && Within(taken, span);
  // Start minutes begin at 1, so an empty minutes box for the start is refused, while an end on
  // the full hour may have 0.
  Require(Within(start_minutes, {1, kMinutesInHour - 1}) && Within(start_hours, ranges->StartHours) && second_fits,
          "Dữ liệu bạn nhập chưa hợp lý!");

  draft.UnitIndex = choice.Level;
  draft.ClockLevel = choice.Asked;
  draft.QuestionType = choice.Wording;
  draft.ProblemMode = choice.Story;
  draft.Quantity1Big = start_hours;
  draft.Quantity1Small = start_minutes;
  draft.AnswerBig = taken / kMinutesInHour;
  draft.AnswerSmall = taken % kMinutesInHour;
  // The sum is carried through minutes: 5:30 and 1 hour 40 make 430 minutes, stored as 7 and 10.
  // The ranges in the table keep the latest end at 17:58, so no wrap past midnight is needed.
  draft.Quantity2Big = (start + taken) / kMinutesInHour;
  draft.Quantity2Small = (start + taken) % kMinutesInHour;
}

// Reads `days` only when the end date is asked and `end` only when the days are asked; the other
// argument is ignored.
void CheckDateSpan(const DateStoryChoice& choice, QDate start, const QString& days, QDate end, Problem& draft) {
  const bool asks_end = choice.Asked == 1;
  Require(start.isValid(), "Ngày bắt đầu không có trong tháng đó");
  if (!asks_end) {
    Require(end.isValid(), "Ngày kết thúc không có trong tháng đó");
    // Equal dates pass here but give a count of 0, which the lower bound of each level then
    // refuses.
    Require(start <= end, "Thời gian bắt đầu phải nhỏ hơn thời gian kết thúc");
  }
  // The start day itself is not counted: 3 March to 10 March is 7 days.
  const Whole count = asks_end ? NumberIn(days) : start.daysTo(end);
  switch (choice.Level) {
    case 1: {
      // From 10 March the most is 31 - 10 = 21, which ends on 31 March. A start on the last day of
      // the month leaves 0, so no count fits.
      const Whole most = start.daysInMonth() - start.day();
      Require(count >= 1 && count <= most,
              QString("Số ngày phải từ 1 đến %1 để thỏa mãn phạm vi tính toán trong tháng").arg(most));
      break;
    }
    case 2: {
      const Whole most = start.daysTo(QDate(start.year(), 12, 31));
      Require(count >= 1 && count <= most,
              QString("Số ngày phải từ 1 đến %1 để thỏa mãn phạm vi tính toán trong năm").arg(most));
      break;
    }
    default: {
      // Story 1 takes 1 to 100 days, story 2 takes 5 to 100 and story 3 takes 5 to 50.
      const Whole least = choice.Story == 1 ? 1 : 5;
      const Whole most = choice.Story == 3 ? 50 : 100;
      Require(count >= least && count <= most, QString("Số ngày phải từ %1 đến %2").arg(least).arg(most));
      break;
    }
  }

  const QDate last = start.addDays(count);
  draft.TimeProblemFlag = choice.ShowsCalendar ? -1 : 0;
  draft.ProblemVariant = choice.Asked;
  draft.UnitIndex = choice.Level;
  draft.ProblemMode = choice.Story;
  draft.FromUnitIndex = start.day();
  draft.CalendarMonth = start.month();
  draft.CalendarYear = start.year();
  draft.DaySpan = count;
  draft.ToUnitIndex = last.day();
  draft.EndMonth = last.month();
  draft.EndYear = last.year();
}

void CheckYearProblem(const YearChoice& choice, QDate today, Problem& draft) {
  Require(choice.Kind >= 1 && choice.Kind <= 6, "Bạn chưa chọn kiểu bài toán!");
  if (choice.Kind == 6) Require(choice.Year != choice.SecondYear, "Hai sự kiện bạn chọn không được trùng nhau!");
  draft.UnitIndex = choice.Kind;
  switch (choice.Kind) {
    case 1:
    case 4:
      draft.AnswerSmall = choice.Year;
      draft.MapDistance = CenturyOf(choice.Year);
      break;
    case 2:
      draft.RealDistance = choice.Position;
      draft.MapDistance = choice.Century;
      // Position 45 in century 20 is the year 19 x 100 + 45 = 1945.
      draft.AnswerSmall = (choice.Century - 1) * 100 + choice.Position;
      break;
    case 3:
      draft.AnswerSmall = choice.Year;
      break;
    case 5:
      draft.AnswerSmall = choice.Year;
      draft.Quantity1Small = today.year();
      draft.QuestionType = today.year() - choice.Year;
      break;
    // Only kind 6 arrives here, because the first check refuses kinds outside 1 to 6.
    default:
      draft.AnswerSmall = choice.Year;
      draft.Quantity1Small = choice.SecondYear;
      // The absolute value lets the two events come in either order.
      draft.QuestionType = std::abs(choice.Year - choice.SecondYear);
      break;
  }
  draft.TimeProblemFlag = choice.ShowsCalendar ? -1 : 0;
}

}  // namespace quorvia::input
