/*
 * Supplies letters for points and tests whether a new dot would line up with two placed ones,
 * working from dot numbers alone.
 */
#include "core/numbers/points.h"

#include <algorithm>
#include <array>

namespace quorvia {
namespace {

bool InLine(Whole dot, Whole a, Whole b) {
  // What a dot's number grows by along a slope: 11 and 9 are the diagonals.
  constexpr std::array<Whole, 12> kSlopeSteps{11, 9, 19, 29, 21, 41, 7, 8, 13, 12, 23, 17};
  const bool same_column = dot % 10 == a % 10 && dot % 10 == b % 10;
  const bool same_row = dot / 10 == a / 10 && dot / 10 == b / 10;
  return same_column || same_row ||
         std::ranges::any_of(kSlopeSteps, [=](Whole step) { return (dot - a) % step == 0 && (dot - b) % step == 0; });
}

}  // namespace

const QStringList& PointLetters() {
  // Splitting at an empty separator also yields empty parts at the ends, which are skipped.
  static const QStringList letters = QString("ABCDEFGHIJKLMNOPQSVRTXYZU").split(QString(), Qt::SkipEmptyParts);
  return letters;
}

bool IsWellSeparatedNumber(Whole dot, std::span<const Whole> placed) {
  // Tries each pair once; with fewer than two dots placed there is none, and the answer is true.
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      if (InLine(dot, placed[i], placed[j])) return false;
    }
  }
  return true;
}

}  // namespace quorvia
