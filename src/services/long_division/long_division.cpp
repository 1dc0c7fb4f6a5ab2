/*
 * Works out a division as a list of steps, one for each quotient digit, then writes them out as
 * the characters of the quotient and the working. The list must be complete before the first
 * remainder is written, because the padding depends on its first and last places. The writing
 * helpers append to Cells in the order of writing and keep Quotient and Rows in step with it.
 */
#include "services/long_division/long_division.h"

#include <algorithm>

namespace quorvia {
namespace {

// A quotient that never ends is broken off here, beyond the longest that a teacher can set.
constexpr int kLastPlace = -18;

// Which remainders get leading zeros, up to the length of the divisor.
enum class Padding {
  Never,
  Always,
  AfterSubtraction,  // those that are not 0 and follow a quotient digit that is not 0
};

struct Step {
  int Place;
  Whole QuotientDigit;
  Whole Remainder;
};

// Beyond its last decimal a number goes on with zeros.
Whole DigitOfPlace(ScaledDecimal number, int place) {
  return place + number.Places < 0 ? 0 : DigitAt(number.Mantissa, place + number.Places);
}

std::vector<Step> WorkOutSteps(ScaledDecimal dividend, Whole divisor, DivisionForm form) {
  const Whole whole_part = IntegerPartValue(dividend.Mantissa, dividend.Places);
  // The first step stands at the quotient's highest digit: 7254 by 6 gives 1209, so place starts
  // at 3 and the partial dividends are 7, 12, 5 and 54.
  int place = DigitCount(whole_part / divisor) - 1;
  std::vector<Step> steps;
  for (Whole partial = whole_part / Pow10(place);;) {
    const Whole remainder = partial % divisor;
    steps.push_back({place, partial / divisor, remainder});
    const bool appends_zero = form == DivisionForm::Decimal && remainder != 0 && place > kLastPlace;
    // A remainder of 0 does not end the loop while the dividend still has digits: 84 by 4 leaves 0
    // after the 8 and goes on to the 4.
    if (place <= -dividend.Places && !appends_zero) return steps;
    partial = remainder * 10 + DigitOfPlace(dividend, --place);
  }
}

// Each kind of division is written as its own lesson teaches it.
Padding PaddingFor(ScaledDecimal dividend, DivisionForm form, const std::vector<Step>& steps) {
  const bool has_several_whole_steps = steps.front().Place > 0;
  const bool has_decimal_steps = steps.back().Place < 0;
  if (form == DivisionForm::Full) return Padding::Never;
  if (dividend.Places > 0) return has_several_whole_steps ? Padding::Always : Padding::AfterSubtraction;
  return has_several_whole_steps && !has_decimal_steps ? Padding::Always : Padding::Never;
}

QString RemainderText(const Step& step, Padding padding, qsizetype divisor_length) {
  const bool is_padded = padding == Padding::Always ||
                         (padding == Padding::AfterSubtraction && step.QuotientDigit != 0 && step.Remainder != 0);
  // A remainder is smaller than the divisor and so never longer: under the divisor 12, a padded 3
  // becomes 03. The width 0 leaves the text as it is.
  return QString::number(step.Remainder).rightJustified(is_padded ? divisor_length : 0, u'0');
}

QChar Character(Whole digit) { return QChar(static_cast<char16_t>(u'0' + digit)); }

void WriteInQuotient(LongDivision& division, QChar character) {
  division.Cells.push_back({character, DivisionCell::kQuotientRow, static_cast<int>(division.Quotient.size())});
  division.Quotient += character;
}

// Products and remainders are worked out, and so written, from their units leftwards.
void WriteRow(LongDivision& division, const WorkingRow& row) {
  const int index = static_cast<int>(division.Rows.size());
  for (int place = row.LastPlace; place <= row.FirstPlace(); ++place) {
    division.Cells.push_back({row.Text[row.FirstPlace() - place], index, place});
  }
  division.Rows.push_back(row);
}

void BringDown(LongDivision& division, QChar digit) {
  WorkingRow& row = division.Rows.back();
  // The text grows on the right as LastPlace drops, so FirstPlace() and the cells already written
  // keep their places: 1 at place 3 becomes 12 with LastPlace 2.
  row.Text += digit;
  division.Cells.push_back({digit, static_cast<int>(division.Rows.size()) - 1, --row.LastPlace});
}

}  // namespace

LongDivision DivideInSteps(ScaledDecimal dividend, Whole divisor, DivisionForm form) {
  dividend = dividend.Trimmed();
  const std::vector<Step> steps = WorkOutSteps(dividend, divisor, form);
  const Padding padding = PaddingFor(dividend, form, steps);
  LongDivision division{.Dividend = FormatAllPlaces(dividend), .Divisor = QString::number(divisor)};
  for (const Step& step : steps) {
    const bool is_last = &step == &steps.back();
    WriteInQuotient(division, Character(step.QuotientDigit));
    if (form == DivisionForm::Full) {
      WriteRow(division, {QString::number(step.QuotientDigit * divisor), step.Place, true});
    }
    // A decimal quotient closes with a single 0, however long the divisor.
    const bool closes_decimals = is_last && step.Place < 0;
    WriteRow(division,
             {RemainderText(step, closes_decimals ? Padding::Never : padding, division.Divisor.size()), step.Place});
    if (is_last) break;
    if (step.Place == 0) WriteInQuotient(division, u',');
    BringDown(division, Character(DigitOfPlace(dividend, step.Place - 1)));
  }
  return division;
}

ScaledDecimal MoveComma(ScaledDecimal dividend, Whole places) {
  // With two places 2.5 becomes 250, filled up with a zero; with one place 1.234 becomes 12.34 and
  // keeps its mantissa.
  if (places >= dividend.Places) return {dividend.MantissaAt(places), 0};
  return {dividend.Mantissa, dividend.Places - places};
}

int LongDivision::CellToward(int from, Qt::Key arrow) const {
  const auto cell_at = [&](int row, int column) {
    const auto found =
        std::ranges::find_if(Cells, [&](const DivisionCell& cell) { return cell.Row == row && cell.Column == column; });
    return found == Cells.end() ? from : static_cast<int>(found - Cells.begin());
  };
  const int row = Cells[from].Row;
  const int column = Cells[from].Column;
  if (Cells[from].IsInQuotient()) {
    if (arrow == Qt::Key_Right) return cell_at(row, column + 1);
    if (arrow != Qt::Key_Left) return from;
    // The first line may reach past the units: for 7 by 4 in decimal form it reads 30 with
    // LastPlace -1, and the caret goes to the 3 in place 0.
    return column > 0 ? cell_at(row, column - 1) : cell_at(0, std::max(Rows.front().LastPlace, 0));
  }
  switch (arrow) {
    case Qt::Key_Left:
      if (column < Rows[row].FirstPlace()) return cell_at(row, column + 1);
      return row > 0 ? cell_at(row - 1, Rows[row - 1].LastPlace) : from;
    case Qt::Key_Right:
      if (column > Rows[row].LastPlace) return cell_at(row, column - 1);
      // Index 0 is the quotient's first digit, the cell that DivideInSteps writes before the
      // others.
      return row + 1 < std::ssize(Rows) ? cell_at(row + 1, Rows[row + 1].FirstPlace()) : 0;
    case Qt::Key_Up:
      return row > 0 ? cell_at(row - 1, column) : from;
    case Qt::Key_Down:
      return cell_at(row + 1, column);
    default:
      return from;
  }
}

}  // namespace quorvia
