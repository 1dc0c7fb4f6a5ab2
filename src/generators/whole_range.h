#pragma once

#include <algorithm>

#include "core/random.h"

namespace quorvia {

// Whole numbers from Low to High, both included.
struct WholeRange {
  Whole Low = 0;
  Whole High = 0;

  static WholeRange WithDigits(Whole count) { return {Pow10(count - 1), LargestNDigitNumber(count)}; }
  Whole Draw(RandomSource& random) const { return random.RandomBetween(Low, High); }

  WholeRange WithoutZero() const { return {std::max<Whole>(Low, 1), High}; }
  WholeRange UpTo(Whole limit) const { return {Low, std::min(High, limit)}; }
  bool Holds(Whole n) const { return Low <= n && n <= High; }
};

// The ceiling of a / b, for a positive b and an a above -b.
inline Whole DivideRoundingUp(Whole a, Whole b) { return (a + b - 1) / b; }

// The numbers n for which n * factor + offset lies in `range`.
inline WholeRange MultipliersWithin(WholeRange range, Whole factor, Whole offset = 0) {
  return {DivideRoundingUp(range.Low - offset, factor), (range.High - offset) / factor};
}

}  // namespace quorvia
