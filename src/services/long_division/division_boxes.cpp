#include "services/long_division/division_boxes.h"

namespace quorvia {

DivisionBoxes::DivisionBoxes(Item& parent, LongDivision division, const DivisionGrid& grid,
                             const QString& quotient_accepts)
    : division_(std::move(division)) {
  for (const DivisionCell& cell : division_.Cells) {
    AddBox(parent, grid.AreaOf(division_, cell),
           {.Expected = cell.Digit, .Accepts = cell.IsInQuotient() ? quotient_accepts : kDigits});
  }
}

void DivisionBoxes::SetCurrentBox(int index) {
  BoxAnswer::SetCurrentBox(index);
  if (IsInQuotient()) last_quotient_box_ = index;
}

}  // namespace quorvia
