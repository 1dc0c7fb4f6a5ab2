#include "generators/time/dates.h"

#include "core/time/calendar.h"
#include "core/time/historical_events.h"
#include "core/time/story_sentences.h"

namespace quorvia {
namespace {

CalendarTopic DrawTopic(RandomSource& random, bool with_year, CalendarQuestionKind kind, Whole month, Whole year) {
  const Whole day = random.RandomBetween(1, GetMonthInfo(month, year).DayCount);
  return {with_year, kind, day, month, year, WeekdayName(random.RandomBetween(1, 7))};
}

CalendarQuestionKind DrawKindUpTo(RandomSource& random, CalendarQuestionKind last) {
  return static_cast<CalendarQuestionKind>(random.RandomBetween(1, static_cast<int>(last)));
}

// The space shuttles flew from 1981 to 2011.
constexpr Whole kLastShuttleYear = 2011;

QDate DrawStart(RandomSource& random, QDate today, Whole story, int last_day) {
  const Whole year = story == date_story::kShuttleFlight ? random.RandomBetween(1990, kLastShuttleYear)
                                                         : random.RandomBetween(today.year() - 5, today.year());
  const Whole month = random.RandomBetween(1, 12);
  return QDate(year, month, random.RandomBetween(1, last_day));
}

// A business trip lasts a day to six weeks, a tour of shows three days to two months, and a shuttle stays from five
// days to three weeks in orbit.
Whole LongestSpan(Whole story) {
  return story == date_story::kBusinessTrip ? 42 : story == date_story::kTourOfShows ? 60 : 21;
}
Whole ShortestSpan(Whole story) {
  return story == date_story::kBusinessTrip ? 1 : story == date_story::kTourOfShows ? 3 : 5;
}

// The last day of a month on which a span of the story can begin and still end in the month, or the year.
int LastStartDay(Whole story) { return 28 - static_cast<int>(ShortestSpan(story)); }

DatedEvent DrawEvent(RandomSource& random, EventKind kind) { return random.RandomItem(HistoricalEvents(kind)); }

DatedEvent DrawAnyEvent(RandomSource& random) {
  return DrawEvent(random, random.Heads() ? EventKind::History : EventKind::Invention);
}

}  // namespace

CalendarTopic MakeCalendarDateT2102(RandomSource& random, QDate today) {
  const Whole month = random.RandomBetween(1, 12);
  const Whole year = random.RandomBetween(today.year() - 3, today.year());
  return DrawTopic(random, false, DrawKindUpTo(random, CalendarQuestionKind::WeekdaysInMonth), month, year);
}

CalendarTopic MakeCalendarDateT3201(RandomSource& random, QDate today) {
  const Whole year = random.RandomBetween(today.year() - 2, today.year() + 1);
  const CalendarQuestionKind kind = DrawKindUpTo(random, CalendarQuestionKind::LeapYear);
  // The page shown must hold the day that is asked about.
  if (kind == CalendarQuestionKind::LastDayOfYear) return DrawTopic(random, true, kind, 12, year);
  if (kind == CalendarQuestionKind::FirstDayOfYear) return DrawTopic(random, true, kind, 1, year);
  return DrawTopic(random, true, kind, random.RandomBetween(1, 12), year);
}

void AddCalendarCodes(CodeTable& table) {
  table.Add("T2102", [](RunContext& context) {
    MakeCalendarDateT2102(context.Random, context.Today).StoreIn(context.CurrentProblem);
  });
  table.Add("T3201", [](RunContext& context) {
    MakeCalendarDateT3201(context.Random, context.Today).StoreIn(context.CurrentProblem);
  });
}

void DateSpan::StoreIn(Problem& problem) const {
  problem.FromUnitIndex = Start.day();
  problem.CalendarMonth = Start.month();
  problem.CalendarYear = Start.year();
  problem.DaySpan = Days;
  problem.ToUnitIndex = End().day();
  problem.EndMonth = End().month();
  problem.EndYear = End().year();
}

DateSpan MakeDateSpanInMonth(RandomSource& random, QDate today, Whole story) {
  const QDate start = DrawStart(random, today, story, LastStartDay(story));
  const Whole longest = std::min<Whole>(LongestSpan(story), start.daysInMonth() - start.day());
  return {start, random.RandomBetween(ShortestSpan(story), longest)};
}

DateSpan MakeDateSpanInYear(RandomSource& random, QDate today, Whole story) {
  const QDate start = DrawStart(random, today, story, LastStartDay(story));
  const Whole longest = std::min<Whole>(LongestSpan(story), start.daysInYear() - start.dayOfYear());
  return {start, random.RandomBetween(ShortestSpan(story), longest)};
}

DateSpan MakeDateSpanOf100Days(RandomSource& random, QDate today, Whole story) {
  return {DrawStart(random, today, story, 28),
          random.RandomBetween(story == date_story::kBusinessTrip ? 1 : 5, LongestSpan(story))};
}

Whole YearProblem::Century() const { return CenturyOf(First.Year); }

YearProblem MakeYearProblem(RandomSource& random, QDate today, Whole kind) {
  using namespace year_question;
  switch (kind) {
    case kLeapYear:
      return {{.Year = random.RandomBetween(1001, today.year())}};
    case kEventCentury:
      return {DrawAnyEvent(random)};
    case kYearsAgo:
      return {DrawAnyEvent(random), {.Year = today.year()}};
    case kYearsBetween:
      return {DrawEvent(random, EventKind::History), DrawEvent(random, EventKind::Invention)};
    default:
      // A year of the past or of the present century, whose end a pupil may live to see: none of the twenty-fifth.
      return {{.Year = random.RandomBetween(100, CenturyOf(today.year()) * 100)}};
  }
}

}  // namespace quorvia
