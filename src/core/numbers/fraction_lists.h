#pragma once

#include <optional>
#include <vector>

#include "core/numbers/fraction.h"

// Lists of fractions to draw from, sorted by value, smallest first.
namespace quorvia {

// How a pair of terms becomes a fraction.
enum class FractionOrder { AsGiven, LargerOverSmaller, SmallerOverLarger };

// A fraction for every ordered pair of different terms from 1 to n.
std::vector<Fraction> FractionsUpTo(Whole n, FractionOrder order);

// A fraction for every ordered pair of terms, equal ones too, whose sum is at most n and which do not exceed `limit`.
std::vector<Fraction> FractionsBySum(Whole n, std::optional<Whole> limit, FractionOrder order);

// Keeps the fractions whose value lies in low..high, both ends included. None may be left.
void FilterFractionsInRange(double low, double high, std::vector<Fraction>& list);

}  // namespace quorvia
