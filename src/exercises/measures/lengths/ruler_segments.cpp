#include "exercises/measures/lengths/ruler_segments.h"

#include <algorithm>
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
// ruler's edges, and no two meet even at their longest. The turning ruler rests below them all.
constexpr Slot kSlots[kSegmentSlots] = {
    {{4080, 1080}, Way::Falling}, {{1575, 990}, Way::Falling}, {{840, 2400}, Way::Flat},   {{720, 3360}, Way::Flat},
    {{4060, 2880}, Way::Falling}, {{720, 4200}, Way::Flat},    {{480, 5280}, Way::Rising}, {{4800, 5250}, Way::Rising},
};

QPointF Direction(Way way) {
  if (way == Way::Flat) return {1, 0};
  const QLineF edge = MeasuringRuler(way == Way::Falling ? 2 : 3).Edge;
  return (edge.p2() - edge.p1()) / edge.length();
}

constexpr Whole kLessPerDrawing = 40;

// A letter's middle keeps this far from every segment and from the other letters; letters stand below the question.
constexpr double kLetterFromLine = 175;
constexpr double kLetterFromLetter = 310;
constexpr double kLetterFromBox = 170;
constexpr QRectF kLetterRoom{170, 800, 9495 - 340, 6045 - 800 - 170};

double FromSegment(QPointF p, const QLineF& s) {
  const QPointF d = s.p2() - s.p1();
  const double t = std::clamp(QPointF::dotProduct(p - s.p1(), d) / QPointF::dotProduct(d, d), 0.0, 1.0);
  return QLineF(p, s.p1() + d * t).length();
}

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

// Figure 1's second and fourth places are the short ones; figure 2's second is the long one. Figure 2's first segment
// falls towards its second: 3 dm long it would cross it, so in decimetres it is at most 2 dm.
std::vector<Whole> LengthCodeChoices(RulerUnit unit, int figure, int element) {
  if (unit == RulerUnit::Decimetre) {
    if (figure == 2 ? element == 0 : element % 2 == 1) return {1, 3};
    return {1, 3, 5};
  }
  const Whole longest[2][4] = {{5, 3, 4, 4}, {4, 5, 4, 4}};
  std::vector<Whole> codes;
  for (Whole code = 1; code <= longest[figure == 2 ? 1 : 0][std::clamp(element, 0, 3)]; ++code) codes.push_back(code);
  return codes;
}

std::vector<QPointF> LetterPlaces(const std::vector<QLineF>& segments, const std::vector<QRectF>& boxes) {
  std::vector<QPointF> places;
  const auto is_clear = [&](QPointF at) {
    if (!kLetterRoom.contains(at)) return false;
    for (const QLineF& segment : segments) {
      if (FromSegment(at, segment) < kLetterFromLine) return false;
    }
    for (const QPointF other : places) {
      if (QLineF(at, other).length() < kLetterFromLetter) return false;
    }
    for (const QRectF& box : boxes) {
      if (box.adjusted(-kLetterFromBox, -kLetterFromBox, kLetterFromBox, kLetterFromBox).contains(at)) return false;
    }
    return true;
  };
  for (const QLineF& segment : segments) {
    const QPointF along = (segment.p2() - segment.p1()) / segment.length();
    const QPointF up = along.x() > 0 ? QPointF(along.y(), -along.x()) : QPointF(-along.y(), along.x());
    for (const auto& [end, out] : {std::pair(segment.p1(), -along), std::pair(segment.p2(), along)}) {
      const QPointF tries[] = {end + out * 190 + up * 230,
                               end + out * 290,
                               end + up * 290,
                               end + out * 190 - up * 230,
                               end - up * 290,
                               end + out * 260 + up * 330,
                               end + out * 400,
                               end + out * 260 - up * 330};
      const auto found = std::ranges::find_if(tries, is_clear);
      places.push_back(found == std::end(tries) ? tries[0] : *found);
    }
  }
  return places;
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
