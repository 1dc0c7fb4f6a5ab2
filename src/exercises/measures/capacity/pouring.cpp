/*
 * Keeps the litres of the pouring game and pages its number column, apart from any drawing.
 */
#include "exercises/measures/capacity/pouring.h"

#include <algorithm>

namespace quorvia::pouring {

bool Pouring::Pour(int bucket) {
  if (Buckets[bucket] >= kBucketHolds || Left() <= 0) return false;
  ++Buckets[bucket];
  return true;
}

QString Pouring::Subtraction() const {
  QStringList terms{QString("%1 lít").arg(Big)};
  for (const int bucket : {1, 0}) {
    // An empty bucket adds no term: 20 with 2 in bucket 0 gives "20 lít - 2 lít =".
    if (Buckets[bucket] > 0) terms << QString("%1 lít").arg(Buckets[bucket]);
  }
  return terms.size() == 1 ? QString() : terms.join(" - ") + " =";
}

QStringList NumberPage(Whole first) {
  QStringList numbers;
  for (Whole number = first; number < first + kNumbersShown; ++number) {
    numbers << (number <= kMostLitres ? QString::number(number) : QString());
  }
  return numbers;
}

Whole PageBefore(Whole first) { return std::max(first - kNumbersShown, kFewestLitres); }
// Page 45 leads to 50, which shows one number; 50 returns itself.
Whole PageAfter(Whole first) { return first + kNumbersShown <= kMostLitres ? first + kNumbersShown : first; }

}  // namespace quorvia::pouring
