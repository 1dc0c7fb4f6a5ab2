#pragma once

#include <map>

#include "services/answers/boxes/box_answer.h"
#include "services/long_division/two_unit_division_board.h"

namespace quorvia {

// A box for every character of a division of two units, and after them the numbers of the result. The caret follows
// the order of writing and never jumps over a filled box. The arrow keys follow one table: they walk each part's
// working place by place and line by line, walk the quotients, and cross between the parts at their ends.
class TwoUnitDivisionBoxes : public BoxAnswer {
 public:
  enum class Part { BigQuotient, BigWorking, SmallQuotient, SmallWorking, Result };
  // The division of a word problem leads its arrows a little differently from the division of an amount alone.
  enum class Setting { AmountAlone, WordProblem };

  // A box's part, its index among the part's boxes in the order of writing, and for the working its line and place.
  struct Place {
    Part In = Part::Result;
    int Index = 0;
    int Row = 0;
    int Column = 0;

    friend bool operator==(const Place&, const Place&) = default;
  };

  TwoUnitDivisionBoxes(Item& board_parent, const TwoUnitDivisionBoard& board, Setting setting,
                       const BoxStyle& style = {});

  // A number of the result, which is written left to right.
  AnswerBox& AddResult(Item& parent, const QRectF& area, Whole expected, const BoxStyle& style = {});

  const Place& PlaceOf(int box) const { return places_[box]; }
  // -1 when the part has no such box.
  int BoxAt(Part part, int index) const;

  void SetCurrentBox(int index) override;
  void PressKey(Qt::Key key) override;
  // Makes the big units' quotient box that was current last the current box again, as after a check.
  void ReturnToBigQuotient() { SetCurrentBox(BoxAt(Part::BigQuotient, big_quotient_)); }

 private:
  int BoxToward(int index, Qt::Key key) const override;

  // The working of a part as the arrows walk it: its boxes by line and place.
  struct Grid {
    std::map<std::pair<int, int>, int> Boxes;
    int LastRow = 0;
    int LastColumn = 0;

    int At(int row, int column) const;
  };
  const Grid& GridOf(Part part) const { return part == Part::SmallWorking ? small_grid_ : big_grid_; }
  int CountOf(Part part) const;

  Setting setting_;
  bool carries_;
  std::vector<Place> places_;
  Grid big_grid_;
  Grid small_grid_;
  int big_quotient_ = 0;  // the big units' quotient box that was current last
};

}  // namespace quorvia
