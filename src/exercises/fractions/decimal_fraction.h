#pragma once

#include <optional>
#include <vector>

#include "core/numbers/fraction.h"
#include "core/random.h"

// Decimal fractions: fractions over 10, 100, 1000 and so on.
namespace quorvia {

// The most places that a conversion goes to.
inline constexpr Whole kMostDecimalPlaces = 6;

bool IsDecimalFraction(const Fraction& fraction);

// The equal fraction over the least power of ten, never over 1: 3/4 is 75/100 and 6/2 is 30/10. None when no power
// up to 10^6 serves.
std::optional<Fraction> AsDecimalFraction(const Fraction& fraction);

// How a decimal fraction is written as a decimal: 7/10 is "0,7", 12345/100 "123,45" and 20/10 "2".
QString DecimalText(const Fraction& decimal_fraction);

// Five fractions to tell decimal fractions among: `given` in a place drawn at random, and four of eight different
// terms up to 1000, which may be decimal fractions too. Their denominators are never 0.
std::vector<Fraction> FractionsToRecognise(RandomSource& random, const Fraction& given);

}  // namespace quorvia
