/*
 * Registers the rules for clock, duration and calendar problems in three families. Clock codes get
 * a range of times and a kind of question that suits the time. Duration stories are compared in
 * the small unit through First and Second, which serve minutes with seconds and hours with minutes
 * alike, as both step by 60. Rows that depend on the grade or on today's date take the whole
 * RunContext, since the problem itself does not hold these.
 */
#include "core/time/calendar_question.h"
#include "generators/invariants.h"

namespace quorvia {
namespace {

// Whether the time can be told in the way that the question kind names.
bool KindFitsTime(const Problem& p) {
  // The order of the tests matters: half past leaves only kind 8, and then a later minute after 12
  // or 24 leaves only kind 7, before the other kinds are considered. So 12:45 takes 7, 9:45 takes
  // 1, 2, 5 or 6, and 24:10 takes only 2.
  if (p.ClockMinute == 30) return p.ProblemKind == 8;
  if (p.ProblemKind == 8) return false;
  if (p.ClockMinute > 30 && p.ClockHour % 12 == 0) return p.ProblemKind == 7;
  if (p.ProblemKind == 1) return p.ClockHour <= 12;
  if (p.ProblemKind == 3 || p.ProblemKind == 4) return Within(p.ClockHour, 13, 23);
  return p.ProblemKind == 2 || (Within(p.ProblemKind, 5, 6) && p.ClockMinute > 30);
}

const InvariantFamily kClocks([](InvariantTable& table) {
  // Adds one row for the codes. The bounds are copied into the predicate, since these parameters
  // end with the call. Minutes must be multiples of 5 except at level 5.
  const auto times = [&](const char* codes, Whole level, Whole first_hour, Whole last_hour, Whole first_minute,
                         Whole last_minute) {
    table.Add(codes, "the time suits the level", [=](const Problem& p) {
      return p.ClockLevel == level && Within(p.ClockHour, first_hour, last_hour) &&
             Within(p.ClockMinute, first_minute, last_minute) && (level == 5 || p.ClockMinute % 5 == 0);
    });
  };
  times("1226", 1, 1, 24, 0, 0);
  times("T2101", 2, 1, 24, 0, 0);
  times("T2101a", 2, 1, 12, 0, 0);
  times("T2101b", 2, 13, 24, 0, 0);
  times("T2201", 3, 1, 24, 0, 30);
  times("T2201a", 3, 1, 12, 0, 25);
  times("T2201b", 3, 13, 24, 0, 30);
  times("T3101 T3101b", 4, 1, 24, 0, 55);
  times("T3101a", 4, 1, 12, 0, 55);
  times("T3101c", 4, 1, 12, 30, 55);
  times("T3202 T3202b", 5, 1, 24, 0, 59);
  times("T3202a", 5, 1, 12, 0, 59);
  times("T3202c", 5, 1, 24, 30, 59);
  table.Add("1226", "grade 1 stops at 12", [](const RunContext& context) {
    return context.ActionGrade != 1 || context.CurrentProblem.ClockHour <= 12;
  });
  // The a and b codes stay out of this row: at half past it demands kind 8, which their own rows
  // below forbid.
  table.Add("T3101 T3101c T3202 T3202c", "the kind fits the time", KindFitsTime);
  table.Add("T3101a T3202a", "a plain kind", [](const Problem& p) { return Within(p.ProblemKind, 1, 2); });
  table.Add("T3101b T3202b", "a 24-hour kind", [](const Problem& p) { return Within(p.ProblemKind, 3, 4); });
  // Together with KindFitsTime this leaves 8 at half past, 7 for later minutes after 12 or 24, and
  // 5 or 6 otherwise.
  table.Add("T3101c T3202c", "a kind of the second half", [](const Problem& p) { return p.ProblemKind >= 5; });
});

Whole First(const Problem& p) { return 60 * p.Quantity1Big + p.Quantity1Small; }
Whole Second(const Problem& p) { return 60 * p.Quantity2Big + p.Quantity2Small; }

const InvariantFamily kTimeStories([](InvariantTable& table) {
  table.Add("T3203a T3203b T5205a T5205b T5205c T5205d", "a story with proper amounts", [](const Problem& p) {
    return Within(p.ProblemMode, 1, 3) && Within(p.UnitIndex, 1, 2) && p.Quantity1Big >= 1 &&
           Within(p.Quantity1Small, 0, 59) && Within(p.Quantity2Small, 0, 59);
  });
  table.Add("T3203a T3203b", "the end follows the start on the same day", [](const Problem& p) {
    // A start at 6:40 and 25 minutes give 400 + 25 = 425, which is 7:05. AnswerSmall is at least
    // 1, so a duration of whole hours does not pass.
    return Within(p.AnswerSmall, 1, 59) && First(p) + 60 * p.AnswerBig + p.AnswerSmall == Second(p) &&
           p.Quantity2Big < 24;
  });
  table.Add("T3203a", "under an hour", [](const Problem& p) { return p.AnswerBig == 0; });
  table.Add("T3203a", "Lan sets out for school at six and is there within half an hour",
            [](const Problem& p) { return p.ProblemMode != 1 || (p.Quantity1Big == 6 && p.AnswerSmall <= 30); });
  table.Add("T3203b", "over an hour", [](const Problem& p) { return p.AnswerBig >= 1; });
  table.Add("T3203b", "the school's show begins in the morning",
            [](const Problem& p) { return p.ProblemMode != 2 || Within(p.Quantity1Big, 7, 8); });
  table.Add("T5205a", "a sum", [](const Problem& p) { return p.OperationCode == 0 && p.Quantity2Big >= 1; });
  table.Add("T5205a T5205b", "a story in minutes and seconds stays within an hour", [](const Problem& p) {
    // For a sum the total is the longest amount told, otherwise the larger of the two. In minutes
    // and seconds, 20:30 and 39:30 add up to 1230 + 2370 = 3600 and just fail.
    const Whole longest = p.OperationCode == 0 ? First(p) + Second(p) : std::max(First(p), Second(p));
    return p.UnitIndex != 1 || longest < 3600;
  });
  table.Add("T5205b", "a difference of a whole big unit at least, told without 0 of it", [](const Problem& p) {
    // A smaller big part is not enough: 3:10 and 2:40 differ by only 190 - 160 = 30, while 3:40
    // and 2:10 leave 90 and pass.
    return p.OperationCode == 1 && Within(p.Quantity2Big, 1, p.Quantity1Big - 1) && First(p) - Second(p) >= 60;
  });
  table.Add("T5205b", "two riders of one stage come in within a few minutes of each other", [](const Problem& p) {
    return p.UnitIndex != 1 || p.ProblemMode != 2 || Within(First(p) - Second(p), 60, 6 * 60 - 1);
  });
  table.Add("T5205c", "a product", [](const Problem& p) { return p.OperationCode == 2 && p.QuestionType >= 2; });
  table.Add("T5205d", "an exact division of an amount with both its parts", [](const Problem& p) {
    // Only the amount in the small unit has to divide: 5:20 by 4 is 320 / 4 = 80, though 5 does
    // not divide by 4. QuestionType is tested first, so the remainder is not taken by 0.
    return p.OperationCode == 3 && p.QuestionType >= 2 && First(p) % p.QuestionType == 0 && p.Quantity1Small > 0;
  });
  table.Add("T5205c T5205d", "one thing takes the time it takes", [](const Problem& p) {
    // The shortest and the longest that one takes, in the small unit, by unit (minutes and seconds, hours and minutes)
    // and story: an orbit of the earth takes an hour and a half, the flight to Thành phố Hồ Chí Minh two hours and a
    // little.
    constexpr Whole kShortest[2][3] = {{3 * 60, 60, 3 * 60}, {60, 60 + 25, 2 * 60 + 5}};
    constexpr Whole kLongest[2][3] = {{8 * 60 + 59, 2 * 60 + 59, 15 * 60 + 59}, {2 * 60 + 59, 60 + 45, 2 * 60 + 30}};
    // And all of them: a class's session of planting, a lesson's laps, an evening's homework, each within an hour; a
    // day's work of a factory, a day and a half in orbit, two days on the train.
    constexpr Whole kLongestAll[2][3] = {{3599, 24 * 60, 3599}, {24 * 60, 32 * 60, 48 * 60}};
    // A product starts from one and a division from all of them, so both are brought to the same
    // pair before the limits apply: 10:40 divided by 2 is 640 for all and 320 for one.
    const Whole one = p.OperationCode == 2 ? First(p) : First(p) / p.QuestionType;
    const Whole all = one * p.QuestionType;
    return Within(one, kShortest[p.UnitIndex - 1][p.ProblemMode - 1], kLongest[p.UnitIndex - 1][p.ProblemMode - 1]) &&
           all <= kLongestAll[p.UnitIndex - 1][p.ProblemMode - 1];
  });
});

const InvariantFamily kCalendars([](InvariantTable& table) {
  table.Add("T2102 T3201", "the date exists and the question has an answer", [](const Problem& p) {
    // The date is tested first, so a question is made only from a day that exists; 30 February
    // stops here.
    return QDate::isValid(p.CalendarYear, p.CalendarMonth, p.CalendarDay) &&
           MakeCalendarQuestion(CalendarTopic::From(p));
  });
  table.Add("T2102", "a recent year, not named", [](const RunContext& context) {
    const Problem& p = context.CurrentProblem;
    return !p.CalendarWithYear && Within(p.CalendarYear - context.Today.year(), -3, 0);
  });
  table.Add("T3201", "a near year, whose first or last day is shown when asked for", [](const RunContext& context) {
    const Problem& p = context.CurrentProblem;
    // With today in 2024 this allows 2022 to 2025. Question type 6 needs December and type 7 needs
    // January.
    return p.CalendarWithYear && Within(p.CalendarYear - context.Today.year(), -2, 1) &&
           (p.QuestionType != 6 || p.CalendarMonth == 12) && (p.QuestionType != 7 || p.CalendarMonth == 1);
  });
});

}  // namespace
}  // namespace quorvia
