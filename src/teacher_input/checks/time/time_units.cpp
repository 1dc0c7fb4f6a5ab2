/*
 * Checks an amount of time to be converted between a unit and the next smaller one, then writes it
 * to the draft. The direction and the form, simple or compound, decide which boxes are read and
 * which rule of divisibility holds. All refusals come before the first write.
 */
#include "teacher_input/checks/time/time_units.h"

namespace quorvia::input {

void CheckTimeUnit(const Entries& entries, const TimeConversion& choices, Problem& draft) {
  const bool compound = choices.Kind == TimeConversionKind::Compound;
  const bool to_small = choices.Direction == TimeConversionDirection::ToSmallUnit;
  // Only a compound amount going to the small unit uses the second box; in the other cases its
  // content is ignored and 0 is stored.
  const bool has_small_part = compound && to_small;
  const QString& amount = entries.value(0);
  const QString& small_part = entries.value(1);
  Require(IsNaturalNumber(amount) && !(has_small_part && small_part.isEmpty()),
          "Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!");

  const Whole ratio = TimeUnitRatio(choices.Unit - 1);
  const Whole limit = TimeUnitLimit(choices.Unit);
  const QString big = TimeUnitName(choices.Unit);
  const QString small = TimeUnitName(choices.Unit - 1);
  const Whole x = DigitsNumber(amount).value_or(0);
  // The limit itself is excluded, which is why the message names limit - 1. A number that cannot
  // be read became 0 above and fails here.
  const bool in_range = x > 0 && x < limit;
  const QString bound = QString(" phải từ 1 đến %1").arg(limit - 1);
  if (!to_small) {
    const bool divides = x % ratio == 0;
    // With a ratio of 60, 120 suits only the simple form, and 135 = 2 x 60 + 15 only the compound
    // one.
    Require(in_range && divides != compound, small + bound + " và " + small +
                                                 (compound ? " phải không chia hết cho " : " phải chia hết cho ") +
                                                 QString::number(ratio));
    // Less than one big unit has no big part to write: 2 phút is not 0 giờ 2 phút.
    Require(!compound || x > ratio,
            small + QString(" phải lớn hơn %1 để đổi được ra ").arg(ratio) + big + " và " + small);
  } else if (!compound) {
    Require(in_range, big + bound);
  } else {
    const Whole y = DigitsNumber(small_part).value_or(0);
    Require(in_range && y > 0 && y < ratio, big + bound + ", " + small + QString(" phải từ 1 đến %1").arg(ratio - 1));
  }

  draft.Quantity1Big = x;
  draft.Quantity1Small = has_small_part ? DigitsNumber(small_part).value_or(0) : 0;
  draft.UnitIndex = choices.Unit;
  // The kind, which the window draws by, is the form laid out: whole units or an amount in two.
  draft.ProblemKind = draft.ProblemOption = static_cast<Whole>(choices.Kind);
  draft.ProblemVariant = static_cast<Whole>(choices.Direction);
}

}  // namespace quorvia::input
