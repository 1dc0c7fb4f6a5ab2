#pragma once

#include "core/numbers/two_unit_columns.h"
#include "services/blocks/columns/digit_row.h"

namespace quorvia {

// The words of a big unit and of the unit below it, such as "giờ" and "phút" or "m" and "dm", each with the power
// that is raised after it: 2 for "m²", 3 for "dm³".
struct UnitNames {
  QString Big;
  QString Small;
  int BigPower = 1;
  int SmallPower = 1;
};

// A unit's word with its raised power, as the boards write it, and how wide it is.
Item& AddUnitWord(Item& parent, const QString& word, int power, const TextStyle& words);
double UnitWordWidth(const QString& word, int power, const TextStyle& words);
// The word in a line of text, its power as a superscript: "m²".
QString UnitWordText(const QString& word, int power);

// Amounts of two units in columns: the first amount above the second or above the factor, each number right-aligned
// against its unit's word, which is written as large as the numbers, the sign left of the rule, and under the rule the
// room of the column result. A board that leaves out zeros writes no small number that is 0, and no small column at all
// where every small number is 0; a factor then stands under the big number.
class TwoUnitColumnsBoard : public Item {
 public:
  TwoUnitColumnsBoard(Item* parent, const TwoUnitColumns& columns, const UnitNames& units, const TextStyle& style = {},
                      bool leaves_out_zeros = false);

  // The cells of the column result's numbers, whose boxes are put there.
  QRectF BigResultCells() const { return big_result_; }
  QRectF SmallResultCells() const { return small_result_; }
  // False where a board that leaves out zeros has no small number in the column result.
  bool HasSmallResult() const { return has_small_result_; }
  // The left end of the rule, where lines under the work begin.
  double RuleLeft() const { return rule_left_; }

 private:
  QRectF big_result_;
  QRectF small_result_;
  double rule_left_ = 0;
  bool has_small_result_ = true;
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

// "48 giờ 10 phút", or without a part that is 0 where it leaves them out, as an answer is said: "7 giờ", "20 phút",
// and "0 giờ" for nothing at all. A raised power is written as a superscript.
QString AmountText(TwoUnitNumber amount, const UnitNames& units, bool leaves_out_zeros = false);

}  // namespace quorvia
