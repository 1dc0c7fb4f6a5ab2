#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "core/random.h"
#include "generators/time/clock_times.h"

namespace quorvia {

// The part of the day that an hour from 1 to 24 is told with, with its leading blank: " sáng" to " đêm".
QString DayPartWord(Whole hour);
// Which of the six skies of the day stands behind the window at an hour: dawn, morning, noon, afternoon, evening,
// night.
int DaySceneFrame(Whole hour);

// The kind of question that the window chooses for a level, where its code has drawn none with the time.
Whole ChooseClockQuestionKind(RandomSource& random, Whole level, Whole hour, Whole minute);

// A number in an answer row: given, or asked with the entries that are right.
struct ClockNumber {
  Whole Value = 0;
  bool Asked = false;
  std::optional<Whole> AlsoRight;  // a second way of writing it that the question allows
};

// "Đồng hồ chỉ [7] giờ [30] phút sáng": a lead, the hour and its words, and maybe the minutes and theirs.
struct ClockRow {
  QString Lead;
  ClockNumber Hour;
  QString AfterHour;
  std::optional<ClockNumber> Minute;
  QString AfterMinute;
};

// The rows of a question, the second one read after "hay", and the whole answer as one line.
struct ClockAnswerRows {
  std::vector<ClockRow> Rows;
  QString Solution;
};

// `lead` begins the first row; `solution_lead` begins the solution line in its place.
ClockAnswerRows MakeClockAnswerRows(Whole hour, Whole minute, Whole kind, const QString& lead = "Đồng hồ chỉ",
                                    const QString& solution_lead = "Đồng hồ chỉ");

// A child's daily activity, asked about at an hour of its part of the day.
struct Activity {
  QString Sentence;  // it usually ends in "lúc"
  QString Picture;   // under Common/
};

Activity DrawActivity(RandomSource& random, Whole hour, Whole minute);

// A clock question about an activity: the question line above the rows.
struct ActivityQuestion {
  QString Question;
  ClockAnswerRows Answer;
};
ActivityQuestion MakeActivityQuestion(const Activity& activity, Whole hour, Whole minute, Whole kind);

}  // namespace quorvia
