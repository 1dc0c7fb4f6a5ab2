/*
 * Makes, checks and tells problems of speed, distance and time from the rows of a story table.
 * DrawMotion picks a fitting row and stores its number in ProblemMode, the distance as the result
 * decimal, the speed as the first decimal and the time in AnswerBig. IsSoundMotion tests those
 * slots, and TellMotion turns them into the texts of the story. MotionKindOf settles for all three
 * which kind of problem the slots hold.
 */
#include "exercises/word_problems/motion/motion_story.h"

#include <algorithm>

#include "core/tables/data_source.h"
#include "exercises/word_problems/story_text.h"
#include "generators/word_problems/motion.h"

namespace quorvia {
namespace {

constexpr Whole kMinutesPerHour = 60;
constexpr Whole kMostPlaces = 2;
// Bounds the factors before they are multiplied: two numbers of at most nine digits give a product
// below 10^18, which a signed 64-bit integer holds.
constexpr Whole kLargest = 999'999'999;
const QStringList kLengthUnits{"mm", "cm", "dm", "m", "dam", "hm", "km"};
// Ordered from small to large, since TellMotion takes the neighbours of a level as the next
// smaller and larger unit.
const QStringList kTimeUnits{"giây", "phút", "giờ"};

QString Text(const ScaledDecimal& number) { return FormatTrimmed(number.Trimmed()); }
QString UnitOf(const QStringList& units, Whole index) { return index >= 0 && index < units.size() ? units[index] : ""; }

ScaledDecimal DistanceOf(const Problem& problem) { return problem.ResultDecimal(); }
ScaledDecimal SpeedOf(const Problem& problem) { return problem.FirstDecimal(); }

}  // namespace

MotionKind MotionKindOf(const Problem& problem) {
  switch (problem.ProblemVariant) {
    case motion::kAsksSpeed:
      return MotionKind::Speed;
    case motion::kAsksDistance:
      return MotionKind::Distance;
    // A variant other than speed or distance counts as a question about time.
    default:
      return problem.UnitIndex == motion::kInMinutes             ? MotionKind::Minutes
             : problem.UnitIndex == motion::kAsAFractionOfAnHour ? MotionKind::FractionOfHour
                                                                 : MotionKind::WholeTime;
  }
}

std::vector<Whole> SuitableMotionStories(const Problem& problem, const std::vector<MotionRecord>& stories) {
  using namespace motion;
  const Whole type = problem.ProblemVariant == kAsksSpeed || problem.ProblemVariant == kAsksDistance
                         ? problem.ProblemVariant
                         : kAsksTime;
  // The sub type narrows the choice only for time; stories about speed or distance fit whatever
  // theirs is.
  const Whole sub_type =
      type == kAsksTime ? std::clamp<Whole>(problem.UnitIndex, kWholeTime, kAsAFractionOfAnHour) : DataSource::kAny;
  std::vector<Whole> suitable;
  for (std::size_t i = 0; i < stories.size(); ++i) {
    const MotionRecord& story = stories[i];
    if (story.QuestionType == type && (sub_type == DataSource::kAny || story.SubType == sub_type)) {
      suitable.push_back(static_cast<Whole>(i));
    }
  }
  return suitable;
}

bool DrawMotion(Problem& problem, const std::vector<MotionRecord>& stories, RandomSource& random) {
  const std::vector<Whole> suitable = SuitableMotionStories(problem, stories);
  if (suitable.empty()) return false;
  // The suitable entries are row numbers of the full table, so the drawn one can be stored and
  // used as an index directly. It is stored before the numbers are drawn: if that fails,
  // ProblemMode has changed while distance, speed and time have not.
  problem.ProblemMode = random.RandomItem(suitable);
  const MotionRecord& story = stories[problem.ProblemMode];
  const MotionBounds bounds = MotionBoundsOf(story);
  std::optional<Motion> drawn;
  switch (MotionKindOf(problem)) {
    case MotionKind::Minutes:
      drawn = MakeMotionAtSpeedPerMinute(random, bounds);
      break;
    case MotionKind::FractionOfHour:
      drawn = MakeMotionInMinutes(random, bounds);
      break;
    // Speed, distance and whole time share one draw, since in each the distance is speed times
    // time without conversion.
    default:
      drawn = MakeMotionForDistance(random, bounds);
  }
  if (!drawn) return false;
  problem.SetResultDecimal(drawn->Distance);
  problem.SetFirstDecimal(drawn->Speed);
  problem.AnswerBig = drawn->Time;
  return true;
}

bool IsSoundMotion(const Problem& problem) {
  const ScaledDecimal distance = DistanceOf(problem);
  const ScaledDecimal speed = SpeedOf(problem);
  const Whole time = problem.AnswerBig;
  for (const ScaledDecimal& number : {distance, speed}) {
    if (number.Mantissa <= 0 || number.Mantissa > kLargest || number.Places < 0 || number.Places > kMostPlaces) {
      return false;
    }
  }
  if (time <= 0 || time > kLargest) return false;
  const ScaledDecimal travelled = speed * ScaledDecimal{time};
  const MotionKind kind = MotionKindOf(problem);
  // Below 60 minutes the split into hours and minutes would give 0 hours.
  if (kind == MotionKind::Minutes && time < kMinutesPerHour) return false;
  // In a fraction of an hour the time is in minutes: d x 60 = v x minutes.
  const ScaledDecimal covered =
      kind == MotionKind::FractionOfHour ? distance * ScaledDecimal{kMinutesPerHour} : distance;
  // At 40 km an hour for 45 minutes, 40 x 45 = 1800 must equal 30 x 60, so the distance is 30 km.
  // Multiplying by 60 avoids a division that might not come out even.
  return travelled == covered;
}

MotionStory TellMotion(const Problem& problem, const MotionRecord& story) {
  MotionStory told;
  told.Kind = MotionKindOf(problem);
  // A question about time is told with its working whatever ProblemOption says.
  told.WithWorking = problem.ProblemOption == motion::kAsksWorking || problem.ProblemVariant == motion::kAsksTime;
  told.Distance = Text(DistanceOf(problem));
  told.Speed = Text(SpeedOf(problem));
  told.Time = QString::number(problem.AnswerBig);
  // The split takes AnswerBig as minutes: 95 gives 1 and 35.
  told.Hours = QString::number(problem.AnswerBig / kMinutesPerHour);
  told.Minutes = QString::number(problem.AnswerBig % kMinutesPerHour);
  told.LengthUnit = UnitOf(kLengthUnits, story.LengthUnitLevel);
  told.TimeUnit = UnitOf(kTimeUnits, story.TimeUnitLevel);

  // Only the given quantities get a filler; the one asked for has none, so its value does not
  // enter the story.
  std::vector<std::pair<QString, QString>> fillers;
  switch (told.Kind) {
    case MotionKind::Speed:
      fillers = {{"<S>", told.Distance}, {"<t>", told.Time}};
      told.AnswerUnit = story.SubType == 1 ? told.LengthUnit + "/" + told.TimeUnit : told.LengthUnit;
      told.ResultUnit = "(" + told.AnswerUnit + ")";
      break;
    case MotionKind::Distance:
      fillers = {{"<V>", told.Speed}, {"<t>", told.Time}};
      told.AnswerUnit = told.LengthUnit;
      told.ResultUnit = "(" + told.AnswerUnit + ")";
      break;
    default:
      fillers = {{"<S>", told.Distance}, {"<V>", told.Speed}};
      told.ResultUnit = told.AnswerUnit = told.TimeUnit;
      // From level 1, phút, these are giờ and giây; from level 2, giờ, there is nothing larger and
      // UnitOf gives an empty text, with phút below.
      told.HourUnit = UnitOf(kTimeUnits, story.TimeUnitLevel + 1);
      told.MinuteUnit = UnitOf(kTimeUnits, story.TimeUnitLevel - 1);
  }
  told.Question = FillStory(story.Content.trimmed(), fillers);
  told.Sentence = FillStory(story.Sline.trimmed(), fillers);
  return told;
}

}  // namespace quorvia
