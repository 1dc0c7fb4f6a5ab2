#pragma once

#include "core/arithmetic.h"
#include "services/answers/boxes/fields.h"

namespace quorvia {

// The numbers of two-unit column work, one box each. A number of the column result is written as columns are, from
// its units leftwards, so that each digit goes in front of those typed before; a number of a result row is written
// left to right. Typing moves on as each box is filled, to the next empty box or else the one before.
class TwoUnitBoxes : public Fields {
 public:
  enum class Writing { UnitsFirst, LeftToRight };

  // The box is as wide as `cells`, which hold as many digits as `expected` has.
  AnswerBox& AddNumber(Item& parent, const QRectF& cells, Whole expected, Writing writing, const BoxStyle& style = {});

  void SetCurrentBox(int index) override;
  void TypeCharacter(QChar character) override;
  // Left and Right move the caret within a number and leave the box only at its ends, for the box before or after
  // in the order of writing. Up and Down lead nowhere.
  void PressKey(Qt::Key key) override;

 protected:
  // A number written from its units loses the digit typed last, which stands first.
  void EraseCharacter() override;
  void Enter(Hand& hand, const QString& entry) const override;

 private:
  bool WritesUnitsFirst(int index) const { return writings_[index] == Writing::UnitsFirst; }

  std::vector<Writing> writings_;
};

}  // namespace quorvia
