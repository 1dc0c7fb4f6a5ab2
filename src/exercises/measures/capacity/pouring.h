#pragma once

#include <QStringList>

#include <array>

#include "core/arithmetic.h"

// The pouring game: litres poured one at a time from a big container into two buckets, and what is left.
namespace quorvia::pouring {

inline constexpr Whole kBucketHolds = 10;
inline constexpr Whole kFewestLitres = 10;
inline constexpr Whole kMostLitres = 50;
inline constexpr int kNumbersShown = 5;

struct Pouring {
  Whole Big = kFewestLitres;
  std::array<Whole, 2> Buckets{};

  // Adds a litre to the bucket, unless it would hold more than 10 or the buckets more than the big container.
  bool Pour(int bucket);
  bool HasPoured() const { return Buckets[0] + Buckets[1] > 0; }
  Whole Left() const { return Big - Buckets[0] - Buckets[1]; }
  // "20 lít - 3 lít - 2 lít =", the left bucket (1) first; empty before any pour.
  QString Subtraction() const;
};

// The numbers of the column that starts at `first`: five of them from 10 up, none beyond 50.
QStringList NumberPage(Whole first);
// The first number of the page before or after, if there is one.
Whole PageBefore(Whole first);
Whole PageAfter(Whole first);

}  // namespace quorvia::pouring
