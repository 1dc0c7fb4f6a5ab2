#pragma once

#include "services/answers/boxes/box_answer.h"
#include "services/long_division/division_board.h"

namespace quorvia {

// A box for every cell of a long division. The caret follows the order of writing and never jumps over a filled box.
class DivisionBoxes : public BoxAnswer {
 public:
  DivisionBoxes(Item& parent, LongDivision division, const DivisionGrid& grid,
                const QString& quotient_accepts = kDigits);

  bool IsInQuotient() const { return division_.Cells[CurrentBox()].IsInQuotient(); }
  // Puts the caret back on the quotient box that had it last.
  void ReturnToQuotient() { SetCurrentBox(last_quotient_box_); }
  void SetCurrentBox(int index) override;

 private:
  int BoxToward(int index, Qt::Key key) const override { return division_.CellToward(index, key); }

  LongDivision division_;
  int last_quotient_box_ = 0;
};

}  // namespace quorvia
