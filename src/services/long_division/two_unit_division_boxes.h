#pragma once

#include "services/answers/boxes/box_answer.h"
#include "services/long_division/two_unit_division_board.h"

namespace quorvia {

// A box for every character of a division of two units, and after them the numbers of the result. The caret follows
// the order of writing and never jumps over a filled box. The arrow keys read the working like lines of text, walk
// the quotient and go on from its first box to the working of the last part divided.
class TwoUnitDivisionBoxes : public BoxAnswer {
 public:
  TwoUnitDivisionBoxes(Item& board_parent, const TwoUnitDivisionBoard& board, const BoxStyle& style = {});

  // A number of the result, which is written left to right.
  AnswerBox& AddResult(Item& parent, const QRectF& area, Whole expected, const BoxStyle& style = {});

  void SetCurrentBox(int index) override;
  void ControlKey(Qt::Key key) override;

 private:
  enum class Part { Quotient, Working, Result };

  int NextBoxIndex(int index) const override { return IsEmptyBox(index + 1) ? index + 1 : index; }
  int BoxToward(int index, Qt::Key key) const override;
  void Backspace() override;

  // The boxes of a part in reading order: by lines from the top, and from the left within a line.
  std::vector<int> InReadingOrder(Part part) const;
  int Vertical(int index, int step) const;

  std::vector<Part> parts_;
  int first_small_working_ = -1;  // where Left from the quotient leads
};

}  // namespace quorvia
