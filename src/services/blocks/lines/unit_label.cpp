#include "services/blocks/lines/unit_label.h"

#include "platform/stage/label.h"

namespace quorvia {
namespace {

constexpr double kPowerShare = 0.75;  // of the unit's type, as small as reads from the back of the class
constexpr double kPowerRise = 0.28;   // of the unit's line
constexpr double kPowerGap = 20;

int PowerShown(const QString& unit, int power) { return unit == u"ha" ? 1 : power; }

}  // namespace

UnitLabel::UnitLabel(Item* parent, const QString& unit, int power, const TextStyle& style, Brackets brackets)
    : Item(parent) {
  const bool round = brackets == Brackets::Round;
  power = PowerShown(unit, power);
  // A unit without a power is written whole with its brackets, which then sit as the font spaces them.
  const bool closed_here = round && power <= 1;
  auto& symbol = Add<Label>((round ? "(" : "") + unit + (closed_here ? ")" : ""), style);
  double right = symbol.Area().right();
  if (power > 1) {
    TextStyle small = style;
    small.Points *= kPowerShare;
    auto& raised = Add<Label>(QString::number(power), small);
    raised.setPos(right + kPowerGap, -style.LineHeight() * kPowerRise + (style.LineHeight() - small.LineHeight()) / 2);
    right = raised.Area().right() + kPowerGap;
  }
  if (round && !closed_here) {
    auto& closing = Add<Label>(")", style);
    closing.setPos(right, 0);
    right = closing.Area().right();
  }
  SetArea({0, 0, right, style.LineHeight()});
}

double UnitLabel::Width(const QString& unit, int power, const TextStyle& style) {
  if (PowerShown(unit, power) <= 1) return style.Width(unit);
  TextStyle small = style;
  small.Points *= kPowerShare;
  return style.Width(unit) + kPowerGap + small.Width(QString::number(power)) + kPowerGap;
}

QString UnitLabel::LengthSymbol(Whole index) {
  static const QString kSymbols[] = {"mm", "cm", "dm", "m"};
  return index >= 0 && index < 4 ? kSymbols[index] : QString();
}

}  // namespace quorvia
