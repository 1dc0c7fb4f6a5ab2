/*
 * Builds lists of fractions by trying every ordered pair of terms from 1 up, keeping those that a
 * condition accepts and sorting them by value. Both makers differ only in the largest term and the
 * condition they hand to SortedFractions.
 */
#include "core/numbers/fraction_lists.h"

#include <algorithm>

namespace quorvia {
namespace {

Fraction Arrange(Whole first, Whole second, FractionOrder order) {
  const bool turned = (order == FractionOrder::LargerOverSmaller && first < second) ||
                      (order == FractionOrder::SmallerOverLarger && first > second);
  return turned ? Fraction{second, first} : Fraction{first, second};
}

template <typename Accepts>
std::vector<Fraction> SortedFractions(Whole largest_term, FractionOrder order, Accepts accepts) {
  std::vector<Fraction> list;
  for (Whole first = 1; first <= largest_term; ++first) {
    for (Whole second = 1; second <= largest_term; ++second) {
      // With an order other than AsGiven, the pairs 1, 2 and 2, 1 become the same fraction, which
      // then stands in the list twice.
      if (accepts(first, second)) list.push_back(Arrange(first, second, order));
    }
  }
  // Stable, so that a seed picks the same fraction with every standard library.
  std::stable_sort(list.begin(), list.end(), [](const Fraction& a, const Fraction& b) {
    // Cross-multiplying compares exactly, without division; it holds because all terms are
    // positive.
    return a.Numerator * b.Denominator < b.Numerator * a.Denominator;
  });
  return list;
}

}  // namespace

std::vector<Fraction> FractionsUpTo(Whole n, FractionOrder order) {
  return SortedFractions(n, order, [](Whole first, Whole second) { return first != second; });
}

std::vector<Fraction> FractionsBySum(Whole n, std::optional<Whole> limit, FractionOrder order) {
  // The other term is at least 1, so none can exceed n - 1.
  return SortedFractions(std::min(n - 1, limit.value_or(n)), order,
                         [n](Whole first, Whole second) { return first + second <= n; });
}

void FilterFractionsInRange(double low, double high, std::vector<Fraction>& list) {
  std::erase_if(list, [=](const Fraction& fraction) { return fraction.Value() < low || fraction.Value() > high; });
}

}  // namespace quorvia
