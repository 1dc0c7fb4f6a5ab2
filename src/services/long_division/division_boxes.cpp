/*
 * Gives each cell its box in the order of Cells, so a box and its cell share one index.
 * IsInQuotient() and BoxToward() use the box index to look up cells and rely on that.
 */
#include "services/long_division/division_boxes.h"

namespace quorvia {

DivisionBoxes::DivisionBoxes(Item& parent, LongDivision division, const DivisionGrid& grid,
                             const QString& quotient_accepts)
    : division_(std::move(division)) {
  const std::vector<DivisionCell>& cells = division_.Cells;
  // Whether `b` is written next after `a`, on its left in the same line of the working.
  const auto leftward = [](const DivisionCell& a, const DivisionCell& b) {
    return !a.IsInQuotient() && b.Row == a.Row && b.Column == a.Column + 1;
  };
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool from_units =
        (i + 1 < cells.size() && leftward(cells[i], cells[i + 1])) || (i > 0 && leftward(cells[i - 1], cells[i]));
    AddBox(parent, grid.AreaOf(division_, cells[i]),
           {.Expected = cells[i].Digit, .Accepts = cells[i].IsInQuotient() ? quotient_accepts : kDigits},
           {.FromTheUnits = from_units});
  }
}

void DivisionBoxes::SetCurrentBox(int index) {
  BoxAnswer::SetCurrentBox(index);
  // IsInQuotient() asks about the current box, so the base class must have moved to `index` first.
  if (IsInQuotient()) last_quotient_box_ = index;
}

}  // namespace quorvia
