/*
 * Builds the frame of a written multiplication on top of DecimalColumns and works out where each
 * result row goes. The constructor only stores the cells of those rows; their digits appear when
 * FillIn is called.
 */
#include "services/blocks/columns/multiplication_columns.h"

#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/blocks/columns/decimal_columns.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr double kRuleGap = 50;
constexpr TextStyle kCaption{.Points = type::kOrdinary.Caption(), .Colour = palette::kHeading.OnBoard};

}  // namespace

MultiplicationColumns::MultiplicationColumns(Item* parent, const ColumnProduct& product, double cell_width)
    : Item(parent), cell_width_(cell_width) {
  const auto& factors = Add<DecimalColumns>(QStringList{product.Multiplicand, product.Multiplier},
                                            SignOf(Operation::Multiply), product.PartialProducts.front(), cell_width);
  QRectF written;
  for (int line = 0; const QString& partial : product.PartialProducts) {
    // Each line moves one more column to the left, as its digit is worth ten times the one before:
    // in 23 x 14 the 92 ends at the units and the 23 below it ends at the tens.
    whole_rows_.push_back({partial, factors.CellsUnderRule(partial, line).translated(-line * cell_width, 0)});
    written |= whole_rows_.back().Cells;
    ++line;
  }
  if (!product.Sum.isEmpty()) {
    const double rule_top = written.bottom() + kRuleGap;
    whole_rows_.push_back(
        {product.Sum, CellsEndingAt({0, rule_top + Rule::kThickness + kRuleGap}, product.Sum.size(), cell_width)});
    // The sum joins before the rule is drawn, so that the rule spans the sum as well as the
    // partial products.
    written |= whole_rows_.back().Cells;
    Add<Rule>(QRectF(written.left(), rule_top, written.width(), Rule::kThickness));
  }
  if (const QString& decimal_product = product.DecimalProduct; !decimal_product.isEmpty()) {
    auto& caption = Add<Label>("Kết quả ↓", kCaption);
    // Ends the caption at x = 0, flush with the units column.
    caption.setPos(-caption.Rect().width(), written.bottom() + kRuleGap);
    decimal_row_ = Row{decimal_product,
                       CellsEndingAt({0, caption.Area().bottom() + kRuleGap}, decimal_product.size(), cell_width)};
  }
}

// Each call adds new DigitRow items, so a second call would write the rows over the first ones.
void MultiplicationColumns::FillIn(const TextStyle& style) {
  for (const Row& row : whole_rows_) Add<DigitRow>(row.Text, row.Cells, style);
  if (decimal_row_) Add<DigitRow>(decimal_row_->Text, decimal_row_->Cells, style);
}

}  // namespace quorvia
