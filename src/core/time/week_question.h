#pragma once

#include <QDate>
#include <QString>

#include <optional>

#include "core/arithmetic.h"

namespace quorvia {

// The values are those of the slot QuestionType.
enum class WeekQuestionKind { Today = 1, WeekdayOfDay, DayOfWeekday, Tomorrow, Yesterday, DayOfToday };

// What the week's questions are about: today, a day number of today's week and a weekday, 1 for Sunday to 7.
struct WeekTopic {
  QDate Today;
  WeekQuestionKind Kind = WeekQuestionKind::Today;
  Whole Day = 0;
  Whole Weekday = 1;
};

struct WeekQuestion {
  QString Question;
  QString Prompt;  // before the answer box
  QString Answer;
  bool AsksForWeekday = true;  // else for a day number
};

// None for a kind that there is not, and for a day that is not in today's week.
std::optional<WeekQuestion> MakeWeekQuestion(const WeekTopic& topic);

}  // namespace quorvia
