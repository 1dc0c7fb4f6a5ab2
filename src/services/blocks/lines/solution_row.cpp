/*
 * Builds a row of a worked solution by adding items to one group and recording its boxes in the
 * shared answer. The items have no final position until Place() lays them out, so it comes after
 * the last item is added. Fraction() builds its terms as rows of their own on the same answer,
 * which keeps the numbering of boxes running on through them.
 */
#include "services/blocks/lines/solution_row.h"

#include "platform/stage/label.h"
#include "platform/stage/shapes.h"

namespace quorvia {
namespace {

constexpr double kBoxPadding = 150;
constexpr double kBarClearance = 40;
constexpr double kBarOverhang = 60;

QRectF ChildrenArea(const Item& item) {
  QRectF area;
  for (QGraphicsItem* child : item.childItems()) {
    const auto* child_item = static_cast<const Item*>(child);
    area = area.isNull() ? child_item->Area() : area.united(child_item->Area());
  }
  return area;
}

}  // namespace

SolutionRow::SolutionRow(Item& parent, WorkedSolution& answer, const SolutionRowStyle& style)
    : group_(&parent.Add<Item>()), answer_(answer), style_(style) {}

// Room for `length` of the widest key that the box takes, so that a unit such as "mm" is not shrunk and the box
// tells nothing of which of its keys the answer holds.
double SolutionRow::BoxWidth(int length, const QString& accepts) const {
  if (length <= 1) return style_.BoxHeight * 0.85;
  double widest = style_.Entry.Text.Width("0");
  for (const QChar key : accepts) {
    if (key.isLetter()) widest = std::max(widest, style_.Entry.Text.Width(key.toLower()));
  }
  return length * widest + kBoxPadding;
}

SolutionRow& SolutionRow::Text(const QString& text) {
  items_.push_back(&group_->Add<Label>(text, style_.Given));
  return *this;
}

SolutionRow& SolutionRow::Entry(const QString& expected, Judged judged, int length, const QString& accepts) {
  // The count is read before the box is added, so the name carries the box's own index.
  const QString name = QString("TxtNum(%1)").arg(answer_.Count());
  AnswerBox& box = answer_.AddEntry(*group_, {0, 0, BoxWidth(length, accepts), style_.BoxHeight}, expected, judged,
                                    accepts, length, style_.Entry);
  items_.push_back(&Named(name, box));
  holds_decimal_ = holds_decimal_ || expected.contains(u',');
  return *this;
}

SolutionRow& SolutionRow::Unit(const QString& unit, int power, UnitLabel::Brackets brackets) {
  items_.push_back(&group_->Add<UnitLabel>(unit, power, style_.Given, brackets));
  return *this;
}

SolutionRow& SolutionRow::Fraction(const Builder& numerator, const Builder& denominator) {
  auto& fraction = group_->Add<Item>();
  SolutionRow above(fraction, answer_, style_);
  const int first_above = answer_.Count();
  // Applies to the numerator's boxes alone, so it is switched off before the denominator is built.
  answer_.SetSolutionsAbove(true);
  numerator(above);
  answer_.SetSolutionsAbove(false);
  Item& top = above.Place(0, 0);
  SolutionRow below(fraction, answer_, style_);
  const int first_below = answer_.Count();
  denominator(below);
  // Down leads from any box above the bar to the first one under it.
  if (answer_.Count() > first_below) {
    // With boxes 3 and 4 above and 5 the first below, Down leads from both 3 and 4 to 5.
    for (int box = first_above; box < first_below; ++box) answer_.Link(box, Qt::Key_Down, first_below);
  }
  Item& bottom = below.Place(0, 0);
  const double width = std::max(top.Rect().width(), bottom.Rect().width()) + 2 * kBarOverhang;
  top.setPos((width - top.Rect().width()) / 2, 0);
  const double bar_top = top.Rect().height() + kBarClearance;
  fraction.Add<Rule>(QRectF(0, bar_top, width, Rule::kThickness), style_.Given.Colour);
  bottom.setPos((width - bottom.Rect().width()) / 2, bar_top + Rule::kThickness + kBarClearance);
  fraction.SetArea({0, 0, width, bottom.y() + bottom.Rect().height()});
  items_.push_back(&fraction);
  has_fraction_ = true;
  return *this;
}

SolutionRow& SolutionRow::Break() {
  // Marks the index of the next item. A second call replaces the first, and a break with nothing
  // after it counts as none.
  break_at_ = items_.size();
  return *this;
}

std::vector<Item*> SolutionRow::ContinuedItems() const {
  if (!break_at_ || *break_at_ >= items_.size()) return {};
  return {items_.begin() + static_cast<std::ptrdiff_t>(*break_at_), items_.end()};
}

Item& SolutionRow::Place(double left, double middle) {
  PlaceInRow(items_, 0, 0, style_.Gap);
  const QRectF area = ChildrenArea(*group_);
  // Items are first set about a middle of 0, so a box 620 high starts at -310; this brings the
  // row's top left corner to the group's origin.
  for (Item* item : items_) item->moveBy(-area.left(), -area.top());
  group_->SetArea({left, middle - area.height() / 2, area.width(), area.height()});
  return *group_;
}

}  // namespace quorvia
