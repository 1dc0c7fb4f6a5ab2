#pragma once

#include <QDate>
#include <QString>

#include "core/numbers/two_unit_number.h"

// The sentences of the word problems on times of day, dates and years. Each is empty for a story or kind that there
// is not.
namespace quorvia {

// A time of day as hours and minutes.
using DayTime = TwoUnitNumber;

// How a time is told: a time of the morning within a quarter of an hour of the next may be told as minutes to it,
// "8 giờ kém 15 phút" for 7:45, while 7:33 stays "7 giờ 33 phút". From noon on the hours are counted on, as the
// lessons of the afternoon read them, "12 giờ 49 phút" and "13 giờ 55 phút", never "13 giờ kém 11 phút".
struct ToldTime {
  Whole Hour = 0;
  Whole Minute = 0;
  bool MinutesTo = false;
};
ToldTime TellTime(DayTime time, bool minutes_to);

// Something that starts at a time of day and lasts a while. The first set of stories lasts minutes, the second hours
// and minutes.
struct DayStory {
  Whole Set = 1;
  Whole Story = 1;
  bool AsksEnd = true;     // else the time it takes
  bool MinutesTo = false;  // times from a quarter to the hour on are told as minutes to it
  DayTime Start;
  DayTime Duration;  // of the first set, in minutes alone
  DayTime End;
};
QString DayStorySentence(const DayStory& story);
// The story picture under Common/; the third story of the first set has two.
QString DayStoryPicture(Whole set, Whole story, bool other_picture = false);

// The stories of a span of days, as a problem's ProblemMode holds them.
namespace date_story {
inline constexpr Whole kBusinessTrip = 1, kTourOfShows = 2, kShuttleFlight = 3;
}  // namespace date_story

// A journey, a tour or a space flight from a date that lasts a number of days.
struct DateStory {
  Whole Story = date_story::kBusinessTrip;
  bool AsksEnd = true;  // else the number of days
  QDate Start;
  Whole Days = 0;
  QDate End;
};
QString DateStorySentence(const DateStory& story);

// The six year questions, by their kinds: the century of a year, the year that is the n-th of a century, whether a
// year is a leap year, the century of an event, how long ago an event was, and how far apart two events are.
namespace year_question {
inline constexpr Whole kCentury = 1, kNthYear = 2, kLeapYear = 3, kEventCentury = 4, kYearsAgo = 5, kYearsBetween = 6;
}  // namespace year_question

struct YearQuestion {
  Whole Kind = 1;
  Whole Year = 0;        // the year asked about, or of the first event
  Whole SecondYear = 0;  // now, or the year of the second event
  Whole Century = 0;
  Whole Position = 0;  // of the year in its century, 1 to 100
};
QString YearQuestionSentence(const YearQuestion& question);

// The text of the event of a year, a history event before an invention; empty when no event has that year.
QString EventOfYear(Whole year);

}  // namespace quorvia
