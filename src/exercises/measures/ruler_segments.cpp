#include "exercises/measures/ruler_segments.h"

#include <cmath>

namespace quorvia {
namespace {

enum class Way { Flat, Falling, Rising };

struct Slot {
  QPointF Start;
  Way Runs;
};

// Figure 1 falls from the top right, lies flat on the left, falls again and rises from the bottom left; figure 2 falls
// from the top left over two flat segments and rises at the bottom right. The slanted ones run along the turned
// ruler's edges, and no two meet even at their longest.
constexpr Slot kSlots[kSegmentSlots] = {
    {{4080, 1080}, Way::Falling}, {{1100, 1000}, Way::Falling}, {{840, 2400}, Way::Flat},   {{500, 3950}, Way::Flat},
    {{3840, 2880}, Way::Falling}, {{500, 4800}, Way::Flat},     {{480, 5520}, Way::Rising}, {{4800, 5550}, Way::Rising},
};

QPointF Direction(Way way) {
  if (way == Way::Flat) return {1, 0};
  const QLineF edge = MeasuringRuler(way == Way::Falling ? 2 : 3).Edge;
  return (edge.p2() - edge.p1()) / edge.length();
}

constexpr Whole kLessPerDrawing = 40;

}  // namespace

std::vector<int> FigureSlots(int figure) { return figure == 2 ? std::vector{1, 3, 5, 7} : std::vector{0, 2, 4, 6}; }

QLineF SlotSegment(int slot, Whole code) {
  const Slot& place = kSlots[std::clamp(slot, 0, kSegmentSlots - 1)];
  const double length = static_cast<double>((code + 1) * kTwipsPerCentimetre);
  return {place.Start, place.Start + Direction(place.Runs) * length};
}

std::optional<Whole> ExpectedLength(RulerUnit unit, Whole code) {
  switch (unit) {
    case RulerUnit::Decimetre:
      if (code % 2 == 0) return std::nullopt;
      return (code + 1) / 2;
    case RulerUnit::Millimetre:
      return 10 * (code + 1);
    case RulerUnit::Centimetre:
      break;
  }
  return code + 1;
}

// Figure 1's second and fourth places are the short ones; figure 2's second is the long one.
std::vector<Whole> LengthCodeChoices(RulerUnit unit, int figure, int element) {
  if (unit == RulerUnit::Decimetre) {
    if (figure != 2 && element % 2 == 1) return {1, 3};
    return {1, 3, 5};
  }
  const Whole longest[2][4] = {{5, 3, 4, 4}, {4, 5, 4, 4}};
  std::vector<Whole> codes;
  for (Whole code = 1; code <= longest[figure == 2 ? 1 : 0][std::clamp(element, 0, 3)]; ++code) codes.push_back(code);
  return codes;
}

Whole DrawnDistance(QPointF first, QPointF second) {
  return static_cast<Whole>(std::nearbyint(QLineF(first, second).length() - kLessPerDrawing));
}

// The tolerances, times ten and in twips of the judging scale: 1.4 mm beyond 3 cm, else 0.4 mm; 2 cm beyond 2 dm,
// else 1 cm; 1.3 mm from 40 mm, else 0.5 mm.
bool IsDrawnLengthRight(RulerUnit unit, Whole asked, Whole distance) {
  switch (unit) {
    case RulerUnit::Centimetre:
      return std::abs(8300 * asked - 10 * distance) <= (asked > 3 ? 14 : 4) * 83;
    case RulerUnit::Decimetre:
      return std::abs(16400 * asked - 10 * distance) <= (asked > 2 ? 2 : 1) * 1640;
    case RulerUnit::Millimetre:
      return std::abs(830 * asked - 10 * distance) <= (asked >= 40 ? 13 : 5) * 83;
  }
  return true;
}

Whole ShortestDrawn(RulerUnit unit) { return unit == RulerUnit::Millimetre ? 10 : 1; }
Whole LongestDrawn(RulerUnit unit) {
  return unit == RulerUnit::Millimetre ? 100 : unit == RulerUnit::Decimetre ? 5 : 10;
}

}  // namespace quorvia
