/*
 * Lays out numbers above each other round a comma column at x = 0, with the sign and the rule
 * placed from the space the numbers take up.
 */
#include "services/blocks/columns/decimal_columns.h"

#include "core/number_text.h"
#include "core/numbers/signs.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"

namespace quorvia {
namespace {

constexpr double kSignGap = 100;
constexpr double kRuleGap = 50;

}  // namespace

DecimalColumns::DecimalColumns(Item* parent, const QStringList& rows, const QString& sign, const QString& result,
                               double cell_width)
    : Item(parent), cell_width_(cell_width), rule_top_(rows.size() * kCell.height() + kRuleGap / 2) {
  QRectF numbers;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    numbers |= Add<DigitRow>(rows[i], Cells(rows[i], i * kCell.height())).Area();
  }
  auto& sign_label = Add<Label>(PrintedSign(sign));
  const double left = numbers.left() - kSignGap - sign_label.Rect().width();
  PlaceInRow({&sign_label}, left, numbers.center().y());

  // The result may stick out further right than the rows, and the rule has to cover it as well.
  const double right = std::max(numbers.right(), Cells(result, 0).right());
  Add<Rule>(QRectF(left, rule_top_, right - left, Rule::kThickness));
}

QRectF DecimalColumns::Cells(const QString& number, double top) const {
  // Counts the comma and the decimals after it. For "12,5" it is 2, so the four cells run from -2
  // to 2 widths and the comma fills the first one right of 0; for "12" it is 0 and the cells end
  // at 0.
  const qsizetype from_comma = number.size() - IntegerDigitsText(number).size();
  return CellsEndingAt({from_comma * cell_width_, top}, number.size(), cell_width_);
}

QRectF DecimalColumns::CellsUnderRule(const QString& number, int line) const {
  return Cells(number, rule_top_ + Rule::kThickness + kRuleGap + line * kCell.height());
}

}  // namespace quorvia
