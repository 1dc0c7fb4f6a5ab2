/*
 * Builds a fraction from two labels of equal width, that of the wider term plus an overhang at
 * both ends, so that one bar spans both.
 */
#include "services/blocks/lines/fraction_label.h"

#include "platform/stage/label.h"
#include "platform/stage/shapes.h"

namespace quorvia {
namespace {

constexpr double kBarOverhang = 90;

}  // namespace

FractionLabel::FractionLabel(Item* parent, const QString& numerator, const QString& denominator, const TextStyle& style)
    : Item(parent) {
  const QRectF term(0, 0, std::max(style.Width(numerator), style.Width(denominator)) + 2 * kBarOverhang,
                    style.LineHeight());
  auto& above = Add<Label>(numerator, style, term);
  auto& below = Add<Label>(denominator, style, term);
  StackAsFraction(above, below, 0, style.Colour);
  SetArea(term | below.Area());
}

// The bar becomes a child of the numerator and moves with it. The denominator is set once from the
// numerator's position, so place the numerator first.
void StackAsFraction(Item& numerator, Item& denominator, double clearance, QColor colour) {
  const QRectF bar(0, numerator.Rect().height() + clearance, numerator.Rect().width(), Rule::kThickness);
  numerator.Add<Rule>(bar, colour);
  denominator.setPos(numerator.pos() + QPointF(0, bar.bottom() + clearance));
}

}  // namespace quorvia
