/*
 * Lays out amounts in two units, such as metres and centimetres, either as a column calculation or
 * as a single row. Both classes measure in whole cells from the number of digits and set the unit
 * words after them. The numbers of the calculation are written at once, but for results only the
 * cells are kept and the words placed, so the digits are left to be filled in.
 */
#include "services/blocks/columns/two_unit_columns_board.h"

#include "core/numbers/signs.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/blocks/lines/unit_label.h"

namespace quorvia {
namespace {

constexpr double kNumberGap = 100;  // between a number and its word
constexpr double kColumnGap = 200;  // between the big unit's word and the small column
constexpr double kRowGap = 40;
constexpr double kRuleGap = 50;
constexpr double kRuleOverhang = 100;  // left of the widest number
constexpr double kSignGap = 80;

int Digits(Whole n) { return DigitCount(n); }

QString Superscript(int power) {
  if (power == 2) return QStringLiteral("²");
  if (power == 3) return QStringLiteral("³");
  return {};
}

}  // namespace

// A hectare is a unit of area already, so "ha" takes no superscript.
QString UnitWordText(const QString& word, int power) { return word == u"ha" ? word : word + Superscript(power); }

Item& AddUnitWord(Item& parent, const QString& word, int power, const TextStyle& words) {
  return parent.Add<UnitLabel>(word, power, words);
}

double UnitWordWidth(const QString& word, int power, const TextStyle& words) {
  return UnitLabel::Width(word, power, words);
}

// With zeros left out, 3 m 0 cm gives "3 m" and 0 m 5 cm gives "5 cm". When both parts are zero
// the big one stays, so the text is never empty.
QString AmountText(TwoUnitNumber amount, const UnitNames& units, bool leaves_out_zeros) {
  QStringList parts;
  if (!leaves_out_zeros || amount.Big != 0 || amount.Small == 0) {
    parts << QString("%1 %2").arg(amount.Big).arg(UnitWordText(units.Big, units.BigPower));
  }
  if (!leaves_out_zeros || amount.Small != 0) {
    parts << QString("%1 %2").arg(amount.Small).arg(UnitWordText(units.Small, units.SmallPower));
  }
  return parts.join(u' ');
}

TwoUnitColumnsBoard::TwoUnitColumnsBoard(Item* parent, const TwoUnitColumns& columns, const UnitNames& units,
                                         const TextStyle& style, bool leaves_out_zeros)
    : Item(parent) {
  const bool multiplies = columns.Sign == Operation::Multiply;
  const Whole second_small = multiplies ? columns.Factor : columns.Bottom.Small;
  // A factor alone does not call for the small column: 3 m x 4 with zeros left out has no small
  // part, and the 4 goes under the 3.
  const bool has_small_column = !leaves_out_zeros || columns.Top.Small != 0 || (!multiplies && second_small != 0) ||
                                columns.ColumnResult.Small != 0;
  // With no small column a factor stands under the big number.
  const bool factor_under_big = multiplies && !has_small_column;
  // The column may be there while the result has no small part, as in 5 m 30 cm - 2 m 30 cm.
  has_small_result_ = !leaves_out_zeros || columns.ColumnResult.Small != 0;
  const int big_digits =
      std::max({Digits(columns.Top.Big),
                multiplies ? (factor_under_big ? Digits(columns.Factor) : 0) : Digits(columns.Bottom.Big),
                Digits(columns.ColumnResult.Big)});
  const int small_digits =
      std::max({Digits(columns.Top.Small), Digits(second_small), Digits(columns.ColumnResult.Small)});

  // x = 0 is the left edge of the widest big number, and shorter ones end at the same right edge.
  // With two digits that edge is at 520 and the word starts at 620.
  const double big_right = big_digits * kCell.width();
  const double big_word_left = big_right + kNumberGap;
  const double big_word_end = big_word_left + UnitWordWidth(units.Big, units.BigPower, style);
  const double small_right = big_word_end + kColumnGap + small_digits * kCell.width();
  const double small_word_left = small_right + kNumberGap;
  const double row_height = kCell.height() + kRowGap;

  // A row of numbers, each followed by its word where it has one.
  const auto add_row = [&](double top, std::optional<Whole> big, Whole small, bool has_words) {
    if (big) Add<DigitRow>(QString::number(*big), CellsEndingAt({big_right, top}, Digits(*big)), style);
    const bool writes_small = has_small_column && (!leaves_out_zeros || small != 0);
    if (writes_small) Add<DigitRow>(QString::number(small), CellsEndingAt({small_right, top}, Digits(small)), style);
    if (!has_words) return;
    const double middle = top + kCell.height() / 2;
    PlaceInRow({&AddUnitWord(*this, units.Big, units.BigPower, style)}, big_word_left, middle);
    if (writes_small) PlaceInRow({&AddUnitWord(*this, units.Small, units.SmallPower, style)}, small_word_left, middle);
  };
  add_row(0, columns.Top.Big, columns.Top.Small, true);
  if (factor_under_big) {
    add_row(row_height, columns.Factor, 0, false);
  } else {
    // A factor in the small column leaves the big column empty and has no unit words, as it is a
    // plain number.
    add_row(row_height, multiplies ? std::nullopt : std::optional(columns.Bottom.Big), second_small, !multiplies);
  }

  // Two rows of 465 + 40 and half the gap put the rule at 1035, which is 65 below the digits of
  // the second row.
  const double rule_top = 2 * row_height + kRuleGap / 2;
  const double word_end =
      has_small_column ? small_word_left + UnitWordWidth(units.Small, units.SmallPower, style) : big_word_end;
  rule_left_ = -kRuleOverhang;
  Add<Rule>(QRectF(rule_left_, rule_top, word_end - rule_left_, Rule::kThickness), style.Colour);

  auto& sign = Add<Label>(PrintedSign(SignOf(columns.Sign)), style);
  // The rows cover 0 to 465 and 505 to 970, so the sign is centred at 485.
  PlaceInRowEndingAt({&sign}, rule_left_ - kSignGap, (kCell.height() + row_height) / 2);  // between the rows

  const double result_top = rule_top + Rule::kThickness + kRuleGap;
  big_result_ = CellsEndingAt({big_right, result_top}, Digits(columns.ColumnResult.Big));
  // Set even when the small result is left out, so has_small_result_ has to tell whether these
  // cells are in use.
  small_result_ = CellsEndingAt({small_right, result_top}, Digits(columns.ColumnResult.Small));
  const double middle = result_top + kCell.height() / 2;
  PlaceInRow({&AddUnitWord(*this, units.Big, units.BigPower, style)}, big_word_left, middle);
  if (has_small_result_) {
    PlaceInRow({&AddUnitWord(*this, units.Small, units.SmallPower, style)}, small_word_left, middle);
  }
}

TwoUnitAmountRow::TwoUnitAmountRow(Item* parent, TwoUnitNumber amount, const UnitNames& units, bool leaves_out_zeros,
                                   const TextStyle& style)
    : Item(parent) {
  const double middle = kCell.height() / 2;
  double left = 0;
  // A zero part is left out, but an amount of nothing at all still reads "0" of its larger unit.
  const auto add_part = [&](Whole number, const QString& word, int power, QRectF& cells, bool may_be_left_out) {
    if (leaves_out_zeros && number == 0 && may_be_left_out) return;
    // Only a second part needs the gap; when the big part is left out, the small one starts at 0.
    if (left > 0) left += kColumnGap;
    cells = CellsEndingAt({left + Digits(number) * kCell.width(), 0}, Digits(number));
    left = PlaceInRow({&AddUnitWord(*this, word, power, style)}, cells.right() + kNumberGap, middle);
  };
  // The big part may go only when a small one follows. When it goes, big_ keeps its initial value.
  add_part(amount.Big, units.Big, units.BigPower, big_, amount.Small != 0);
  add_part(amount.Small, units.Small, units.SmallPower, small_, true);
  // Has to come last, since the area is taken from the words already placed; the cells lie to the
  // left of their words and are covered too.
  SetArea({{}, childrenBoundingRect().bottomRight()});
}

}  // namespace quorvia
