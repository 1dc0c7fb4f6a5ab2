/*
 * Works on fractions in whole numbers: tests a denominator, scales a fraction to a power of ten,
 * counts the places for its decimal text and draws a row to choose from. The functions share no
 * state, and the random source is the caller's.
 */
#include "exercises/fractions/decimal_fraction.h"

#include <algorithm>

#include "core/number_text.h"

namespace quorvia {
namespace {

constexpr Whole kLargestDrawnTerm = 1000;
constexpr int kFractionsInRow = 5;

}  // namespace

bool IsDecimalFraction(const Fraction& fraction) {
  return fraction.Denominator == 10 || fraction.Denominator == 100 || fraction.Denominator == 1000;
}

std::optional<Fraction> AsDecimalFraction(const Fraction& fraction) {
  if (fraction.Denominator <= 0) return std::nullopt;
  // A whole value starts at one place, or 6/2 would stop at 3/1; with 60 / 2 it gives 30/10. For
  // 3/4, 3 and 30 leave a remainder and 300 gives 75/100.
  const Whole first = fraction.Numerator % fraction.Denominator == 0 ? 1 : 0;
  for (Whole places = first; places <= kMostDecimalPlaces; ++places) {
    const Whole scaled = fraction.Numerator * Pow10(places);
    if (scaled % fraction.Denominator == 0) return Fraction{scaled / fraction.Denominator, Pow10(places)};
  }
  return std::nullopt;
}

QString DecimalText(const Fraction& decimal_fraction) {
  Whole places = 0;
  for (Whole power = 1; power < decimal_fraction.Denominator; power *= 10) ++places;
  return FormatTrimmed({decimal_fraction.Numerator, places});
}

std::vector<Fraction> FractionsToRecognise(RandomSource& random, const Fraction& given) {
  std::vector<Whole> terms;
  // Even places hold numerators and odd ones denominators. A repeated term is drawn again for the
  // same place, so the pairs stay in step.
  while (terms.size() < 2 * (kFractionsInRow - 1)) {
    const bool is_denominator = terms.size() % 2 == 1;
    const Whole term = random.RandomBetween(is_denominator ? 1 : 0, kLargestDrawnTerm);
    if (std::ranges::find(terms, term) == terms.end()) terms.push_back(term);
  }
  std::vector<Fraction> row;
  for (std::size_t i = 0; i < terms.size(); i += 2) row.push_back({terms[i], terms[i + 1]});
  row.insert(row.begin() + random.RandomBetween(0, kFractionsInRow - 1), given);
  return row;
}

}  // namespace quorvia
