#pragma once

#include "core/numbers/two_unit_columns.h"
#include "services/blocks/digit_row.h"

namespace quorvia {

// The words of a big unit and of the unit below it, such as "giờ" and "phút" or "m" and "dm".
struct UnitNames {
  QString Big;
  QString Small;
};

// The style of the unit words beside numbers of `numbers`' style.
TextStyle UnitWordStyle(const TextStyle& numbers);

// Amounts of two units in columns: the first amount above the second or above the factor, each number right-aligned
// against its unit's word, the sign left of the rule, and under the rule the room of the column result.
class TwoUnitColumnsBoard : public Item {
 public:
  TwoUnitColumnsBoard(Item* parent, const TwoUnitColumns& columns, const UnitNames& units, const TextStyle& style = {});

  // The cells of the column result's numbers, whose boxes are put there.
  QRectF BigResultCells() const { return big_result_; }
  QRectF SmallResultCells() const { return small_result_; }
  // The left end of the rule, where lines under the work begin.
  double RuleLeft() const { return rule_left_; }

 private:
  QRectF big_result_;
  QRectF small_result_;
  double rule_left_ = 0;
};

// An amount written left to right with its unit words, as in "48 giờ 10 phút". Its numbers are left for boxes, and a
// part that is 0 may be left out.
class TwoUnitAmountRow : public Item {
 public:
  TwoUnitAmountRow(Item* parent, TwoUnitNumber amount, const UnitNames& units, bool leaves_out_zeros,
                   const TextStyle& style = {});

  // Empty where the part is left out.
  QRectF BigCells() const { return big_; }
  QRectF SmallCells() const { return small_; }

 private:
  QRectF big_;
  QRectF small_;
};

// "48 giờ 10 phút", or without a part that is 0 where it leaves them out.
QString AmountText(TwoUnitNumber amount, const UnitNames& units, bool leaves_out_zeros = false);

}  // namespace quorvia
