#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "core/number_text.h"
#include "core/problem.h"
#include "core/random.h"
#include "core/tables/records.h"

namespace quorvia {

// What a motion problem asks: the speed, the distance, or the time as a whole number of one unit, as minutes turned
// into hours and minutes, or as a fraction of an hour turned into hours and minutes.
enum class MotionKind { Speed, Distance, WholeTime, Minutes, FractionOfHour };

// The problem slots of a motion problem. ProblemVariant asks for the speed (1), the distance (2) or the time (3), and
// UnitIndex says how a time is asked: 0 whole, 1 in minutes, 2 as a fraction of an hour. ProblemMode is the story's
// place in the motion table; ProblemOption 0 asks for the working and the answer, 1 for the answer alone (never for a
// time). The distance is ResultValue with ResultPlaces, the speed Operand1 with Operand1Places, and the time
// AnswerBig, in the story's unit of time or, asked in hours and minutes, in minutes.
namespace motion {
inline constexpr Whole kAsksSpeed = 1, kAsksDistance = 2, kAsksTime = 3;          // ProblemVariant
inline constexpr Whole kWholeTime = 0, kInMinutes = 1, kAsAFractionOfAnHour = 2;  // UnitIndex
inline constexpr Whole kAsksWorking = 0, kAsksAnswerAlone = 1;                    // ProblemOption
}  // namespace motion
MotionKind MotionKindOf(const Problem& problem);

// The distance, the speed and the time as written.
struct MotionStory {
  MotionKind Kind = MotionKind::Speed;
  bool WithWorking = true;
  QString Question;
  QString Sentence;  // that opens the working
  QString Distance;
  QString Speed;
  QString Time;
  QString Hours;
  QString Minutes;  // past the hours
  QString LengthUnit;
  QString TimeUnit;    // of the time asked: in minutes and in a fraction of an hour, the minute and the hour
  QString HourUnit;    // the hour of a time in minutes
  QString MinuteUnit;  // the minute of a time in a fraction of an hour
  QString ResultUnit;  // after the result of the working: (km/giờ), (km), giờ
  QString AnswerUnit;  // the same after the answer
};

// The stories that suit the problem's kind.
std::vector<Whole> SuitableMotionStories(const Problem& problem, const std::vector<MotionRecord>& stories);

// Draws a story of the problem's kind and numbers within its bounds; false when the table has none of the kind or its
// bounds allow no numbers.
bool DrawMotion(Problem& problem, const std::vector<MotionRecord>& stories, RandomSource& random);

// Whether the distance is the speed times the time, in numbers that a pupil can write.
bool IsSoundMotion(const Problem& problem);

MotionStory TellMotion(const Problem& problem, const MotionRecord& story);

}  // namespace quorvia
