#include "services/long_division/division_board.h"

#include <QPainter>

#include <algorithm>

#include "platform/stage/shapes.h"

namespace quorvia {
namespace {

constexpr double kCommaWidth = 110;
constexpr double kBarGap = 80;   // on either side of the upright bar
constexpr double kRuleGap = 30;  // above and below a line across, at the usual height of a line
constexpr double kRuleRoom = Rule::kThickness + 2 * kRuleGap;
// A digit of the usual style still stands clear of its box's outline in a line this high.
constexpr double kLeastLineHeight = 340;

// The slanting stroke that crosses out the digit of a cell, and is meant to run through it.
class Stroke final : public Item {
 public:
  Stroke(Item* parent, const QRectF& cell) : Item(parent, cell) {}

 private:
  void Paint(QPainter& painter) override {
    const QRectF reach = Rect().adjusted(25, 60, -25, -60);
    painter.setPen(QPen(colour::kOrange, 26, Qt::SolidLine, Qt::RoundCap));
    const TextListening::Aside crossing_out;
    painter.drawLine(reach.bottomLeft(), reach.topRight());
  }
};

}  // namespace

double DivisionGrid::ColumnLeft(const LongDivision& division, int place) const {
  const bool follows_comma = place < 0 && division.Dividend.contains(u',');
  return UnitsCorner.x() - (place + 1) * kCell.width() + (follows_comma ? kCommaWidth : 0);
}

double DivisionGrid::RowTop(const LongDivision& division, int row) const {
  const auto underlines = std::ranges::count_if(division.Rows.begin(), division.Rows.begin() + row,  //
                                                &WorkingRow::IsProduct);
  return UnitsCorner.y() + kCell.height() + row * LineHeight + underlines * RuleRoom();
}

QRectF DivisionGrid::AreaOf(const LongDivision& division, const DivisionCell& cell) const {
  if (cell.IsInQuotient()) return {QuotientCorner + QPointF(cell.Column * kCell.width(), 0), kCell};
  return {QPointF(ColumnLeft(division, cell.Column), RowTop(division, cell.Row)), QSizeF(kCell.width(), LineHeight)};
}

double DivisionGrid::RuleRoom() const { return Rule::kThickness + 2 * kRuleGap * LineHeight / kCell.height(); }

// The working's foot lies at the dividend's line, the lines and the room of their rules below it.
double LineHeightWithin(const LongDivision& division, double height) {
  const auto lines = static_cast<double>(division.Rows.size());
  const auto rules = static_cast<double>(std::ranges::count_if(division.Rows, &WorkingRow::IsProduct));
  const double fitting =
      (height - kCell.height() - rules * Rule::kThickness) / (lines + rules * 2 * kRuleGap / kCell.height());
  return std::clamp(fitting, kLeastLineHeight, kCell.height());
}

void PrintCells(Item& parent, const LongDivision& division, const DivisionGrid& grid, const TextStyle& style) {
  for (const DivisionCell& cell : division.Cells) parent.Add<DigitRow>(cell.Digit, grid.AreaOf(division, cell), style);
}

DivisionBoard::DivisionBoard(Item* parent, const LongDivision& division, int struck_zeros, const TextStyle& style,
                             double line_height)
    : Item(parent), style_(style) {
  grid_.UnitsCorner = {division.Dividend.section(u',', 0, 0).size() * kCell.width(), 0};
  grid_.LineHeight = line_height;
  const double dividend_right = AddNumber(division.Dividend, 0, struck_zeros);
  const double working_right = grid_.ColumnLeft(division, division.Rows.back().LastPlace) + kCell.width();
  const double bar_left = std::max(dividend_right, working_right) + kBarGap;

  grid_.QuotientCorner = {bar_left + Rule::kThickness + kBarGap, kCell.height() + kRuleRoom};
  const double divisor_right = AddNumber(division.Divisor, grid_.QuotientCorner.x(), struck_zeros);
  const double quotient_right = grid_.QuotientCorner.x() + division.Quotient.size() * kCell.width();
  const double right = std::max(divisor_right, quotient_right) + kBarGap;
  const double bottom = std::max(grid_.RowTop(division, static_cast<int>(division.Rows.size())),
                                 grid_.QuotientCorner.y() + kCell.height());
  Add<Rule>(QRectF(bar_left, 0, Rule::kThickness, bottom), style.Colour);
  Add<Rule>(QRectF(bar_left, kCell.height() + kRuleGap, right - bar_left, Rule::kThickness), style.Colour);
  UnderlineProducts(division);
}

double DivisionBoard::AddNumber(const QString& number, double left, int struck_zeros) {
  const QString text = AppendZeros(struck_zeros, number);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QRectF cell(left, 0, text[i] == u',' ? kCommaWidth : kCell.width(), kCell.height());
    Add<DigitRow>(text[i], cell, style_);
    if (i >= number.size()) Add<Stroke>(cell);
    left = cell.right();
  }
  return left;
}

// A line reaches from the start of the number that the product is taken from to the digit brought down next. The
// first of several starts with its product, since the dividend goes on.
void DivisionBoard::UnderlineProducts(const LongDivision& division) {
  const std::vector<WorkingRow>& rows = division.Rows;
  for (int row = 0; row < std::ssize(rows); ++row) {
    if (!rows[row].IsProduct) continue;
    const bool is_only_step = division.Quotient.size() == 1;
    const double left = is_only_step ? 0 : grid_.ColumnLeft(division, rows[std::max(row - 1, 0)].FirstPlace());
    const double right = grid_.ColumnLeft(division, rows[row + 1].LastPlace) + kCell.width();
    const double top = grid_.RowTop(division, row) + grid_.LineHeight + (grid_.RuleRoom() - Rule::kThickness) / 2;
    Add<Rule>(QRectF(left, top, right - left, Rule::kThickness), style_.Colour);
  }
}

}  // namespace quorvia
