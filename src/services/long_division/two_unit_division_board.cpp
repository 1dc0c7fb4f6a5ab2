/*
 * Lays out a division of two units from left to right: the amount, the upright bar, then the
 * divisor above the quotients. What is given is drawn at once as child items, while the characters
 * that the pupil writes are only recorded in cells_ with their areas. Each of the two divisions
 * gets a DivisionGrid of its own, and both quotients share one line. The calls that fill cells_
 * must keep their order, since it is the order of writing.
 */
#include "services/long_division/two_unit_division_board.h"

#include <algorithm>

#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/long_division/division_board.h"

namespace quorvia {
namespace {

constexpr double kGap = 80;       // between a number and its word
constexpr double kPartGap = 200;  // between the big part and the small
constexpr double kRuleGap = 30;
// The rule with a gap above it and another below it.
constexpr double kRuleRoom = Rule::kThickness + 2 * kRuleGap;

double Width(qsizetype digits) { return digits * kCell.width(); }

double Bottom(const std::vector<WrittenCell>& cells) {
  double bottom = 0;
  for (const WrittenCell& cell : cells) bottom = std::max(bottom, cell.Area.bottom());
  return bottom;
}

}  // namespace

TwoUnitDivisionBoard::TwoUnitDivisionBoard(Item* parent, const TwoUnitDivision& division, const UnitNames& units,
                                           const TextStyle& style)
    : Item(parent) {
  const double middle = kCell.height() / 2;
  const QString big = QString::number(division.Dividend.Big);
  const QString small = QString::number(division.Dividend.Small);
  const QString sum = QString::number(division.SmallDividend);
  const bool shows_small = division.Dividend.Small > 0;
  const bool has_column = division.CarriesRemainder;  // where the remainder is changed and added
  carries_ = has_column;
  big_last_column_ = static_cast<int>(big.size()) - 1;
  // Taken from the sum and not from the small part as given, because the sum is what the small
  // division divides: 200 gives 2 even where the given part is 20.
  small_last_column_ = static_cast<int>(sum.size()) - 1;

  Add<DigitRow>(big, QRectF(0, 0, Width(big.size()), kCell.height()), style);
  double right = PlaceInRow({&AddUnitWord(*this, units.Big, units.BigPower, style)}, Width(big.size()) + kGap, middle);
  // The small part's column: its number on the first line, and below it what is written of it.
  const qsizetype column_digits = std::max(shows_small ? small.size() : 0, has_column ? sum.size() : 0);
  double column_right = right + kPartGap + Width(column_digits);
  if (shows_small || has_column) {
    if (shows_small) Add<DigitRow>(small, CellsEndingAt({column_right, 0}, small.size()), style);
    // Room for the word is kept even when the amount has no small part, since the changed
    // remainder further down is followed by the same word.
    right = column_right + kGap + UnitWordWidth(units.Small, units.SmallPower, style);
    if (shows_small)
      PlaceInRow({&AddUnitWord(*this, units.Small, units.SmallPower, style)}, column_right + kGap, middle);
  }

  const double bar_left = right + kPartGap;
  const double quotient_left = bar_left + Rule::kThickness + kGap;
  const double quotient_top = kCell.height() + kRuleRoom;
  const DivisionGrid grid{{Width(big.size()), 0}, {quotient_left, quotient_top}};
  AddCells(division.Big, grid, false);

  // The big units' last line, where their remainder stands.
  const double last_top = grid.RowTop(division.Big, static_cast<int>(division.Big.Rows.size()) - 1);
  double quotient_right = quotient_left + Width(division.Big.Quotient.size());
  quotient_right =
      PlaceInRow({&AddUnitWord(*this, units.Big, units.BigPower, style)}, quotient_right + kGap, quotient_top + middle);

  if (division.Small) {
    // Without a small part the changed remainder is itself the number to divide, so this stays at
    // last_top and no sum is written.
    double small_top = last_top;  // the top of the number that the small division divides
    // The small division's own lines take the rows from 0, so these numbers start after them and
    // no two lines share a row. For 200 by 4 it has two lines, and the changed remainder gets row
    // 2 and the sum row 3.
    const int conversion_row = static_cast<int>(division.Small->Rows.size());
    if (has_column) {
      AddRun(QString::number(division.Converted), column_right, last_top, conversion_row, false);
      PlaceInRow({&AddUnitWord(*this, units.Small, units.SmallPower, style)}, column_right + kGap, last_top + middle);
      if (shows_small) {
        const double line_top = last_top + kCell.height() + kRuleGap;
        const double line_left = column_right - Width(column_digits) - kGap;
        Add<Rule>(QRectF(line_left, line_top,
                         column_right + kGap + UnitWordWidth(units.Small, units.SmallPower, style) - line_left,
                         Rule::kThickness),
                  style.Colour);
        small_top = line_top + Rule::kThickness + kRuleGap;
        AddRun(sum, column_right, small_top, conversion_row + 1, true);
        PlaceInRow({&AddUnitWord(*this, units.Small, units.SmallPower, style)}, column_right + kGap,
                   small_top + middle);
      }
    } else {
      Add<DigitRow>(small, CellsEndingAt({column_right, last_top}, small.size()), style);
      PlaceInRow({&AddUnitWord(*this, units.Small, units.SmallPower, style)}, column_right + kGap, last_top + middle);
    }
    // The units corner is that of the number just placed, so the small working starts one line
    // below it. The quotient goes on to the right of the big units' word.
    const DivisionGrid small_grid{{column_right, small_top}, {quotient_right + kPartGap, quotient_top}};
    AddCells(*division.Small, small_grid, true);
    quotient_right = small_grid.QuotientCorner.x() + Width(division.Small->Quotient.size());
    quotient_right = PlaceInRow({&AddUnitWord(*this, units.Small, units.SmallPower, style)}, quotient_right + kGap,
                                quotient_top + middle);
  }

  const QString divisor = QString::number(division.Divisor);
  Add<DigitRow>(divisor, QRectF(quotient_left, 0, Width(divisor.size()), kCell.height()), style);
  // The divisor may be wider than the quotients below it, and the rule has to cover both.
  const double rule_right = std::max(quotient_right, quotient_left + Width(divisor.size())) + kGap;
  // Read only now that cells_ is complete, so that the upright bar reaches down to the lowest line
  // of either working.
  const double bottom = std::max(Bottom(cells_), quotient_top + kCell.height());
  Add<Rule>(QRectF(bar_left, 0, Rule::kThickness, bottom), style.Colour);
  Add<Rule>(QRectF(bar_left, kCell.height() + kRuleGap, rule_right - bar_left, Rule::kThickness), style.Colour);
}

void TwoUnitDivisionBoard::AddCells(const LongDivision& division, const DivisionGrid& grid, bool small_units) {
  for (const DivisionCell& cell : division.Cells) {
    const bool in_quotient = cell.IsInQuotient();
    // A quotient cell's row is kQuotientRow, which is -1; it is recorded as 0, and the part tells
    // it from the first line of the working.
    cells_.push_back({grid.AreaOf(division, cell), cell.Digit,
                      in_quotient ? WrittenCell::Part::Quotient : WrittenCell::Part::Working, small_units,
                      in_quotient ? 0 : cell.Row, cell.Column});
  }
}

// A number right-aligned at `right`: the changed remainder is written from its first digit, as it is worked out, and
// a sum from its units.
void TwoUnitDivisionBoard::AddRun(const QString& digits, double right, double top, int row, bool from_units) {
  const QRectF cells = CellsEndingAt({right, top}, digits.size());
  for (qsizetype i = 0; i < digits.size(); ++i) {
    // From the units, 200 starts with its last 0 at from_left 2, which is column 0. From the left,
    // 180 starts with the 1 at from_left 0, which is column 2. The column is the place in either
    // order.
    const qsizetype from_left = from_units ? digits.size() - 1 - i : i;
    cells_.push_back({QRectF(cells.left() + Width(from_left), top, kCell.width(), kCell.height()), digits[from_left],
                      WrittenCell::Part::Working, true, row, static_cast<int>(digits.size() - 1 - from_left)});
  }
}

}  // namespace quorvia
