/*
 * Checks the hour and the minutes typed for a clock and writes them to the draft with the chosen
 * layout, level and face. The tests fill one shared refusal text, and a single Require at the end
 * decides, so the order of the tests settles which message is told.
 */
#include "teacher_input/checks/time/clocks.h"

namespace quorvia::input {

void CheckClock(const Entries& entries, const ClockChoices& choices, Problem& draft) {
  const QString& hour = entries.value(0);
  const QString& minute = entries.value(1);
  QString refusal;
  // A later failure overwrites an earlier one: at layout 1 and level 4, hour 25 with minute 60
  // reports the minute.
  const auto refuse_if = [&](bool fails, const QString& reason) {
    if (fails) refusal = reason;
  };
  const bool hour_is_natural = IsNaturalNumber(hour);
  const Whole hour_value = hour_is_natural ? DigitsNumber(hour).value_or(0) : 0;
  refuse_if(!hour_is_natural, "Chưa nhập giờ");
  // Range tests are skipped when the hour is no number, or their message would replace the one
  // that asks for it.
  if (hour_is_natural && choices.Layout == 1) refuse_if(hour_value < 1 || hour_value > 24, "Giờ chỉ từ 1 đến 24");
  if (hour_is_natural && choices.Layout != 1) {
    refuse_if(hour_value < 6 || hour_value > 22 || hour_value == 12 || hour_value == 13,
              "Chỉ nhập giờ từ 6 đến 11 hoặc từ 14 đến 22");
  }

  const bool minute_is_natural = IsNaturalNumber(minute);
  const Whole minute_value = minute_is_natural ? DigitsNumber(minute).value_or(0) : 0;
  if (choices.Level == 3) {
    refuse_if(!minute_is_natural, "Chưa nhập phút");
    refuse_if(minute_is_natural && minute_value > 30, "Với mức 3, phút chỉ từ 0 đến 30");
  } else if (choices.Level >= 4) {
    refuse_if(!minute_is_natural, choices.Level == 4 ? "Chưa nhập phút" : "Nhập phút sai");
    refuse_if(minute_is_natural && minute_value >= 60, QString("Với mức %1, phút chỉ từ 0 đến 59").arg(choices.Level));
  }
  Require(refusal.isEmpty(), refusal);

  draft.ClockHour = hour_value;
  // Levels 1 and 2 never test the minute, so whatever was typed there is dropped for 0.
  draft.ClockMinute = choices.Level <= 2 ? 0 : minute_value;
  draft.ProblemVariant = choices.Layout;
  draft.ClockLevel = choices.Level;
  draft.ClockFace = choices.Face;
  draft.ClockWindowFlag = 1;
}

}  // namespace quorvia::input
