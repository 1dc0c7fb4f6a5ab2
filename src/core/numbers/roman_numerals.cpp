/*
 * Builds the numeral by repeatedly taking the largest piece that still fits, so 1994 becomes M,
 * CM, XC, IV.
 */
#include "core/numbers/roman_numerals.h"

namespace quorvia {
namespace {

struct RomanNumeralPiece {
  const char* Symbol;
  Whole Value;
};

// Must stay in falling order with the pairs in their places: without IV before I, 4 would become
// IIII.
constexpr RomanNumeralPiece kPieces[] = {{"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100},
                                         {"XC", 90},  {"L", 50},   {"XL", 40}, {"X", 10},   {"IX", 9},
                                         {"V", 5},    {"IV", 4},   {"I", 1}};

}  // namespace

QString ToRomanNumeral(Whole n) {
  if (n > 3999) return {};
  QString numeral;
  for (const RomanNumeralPiece& piece : kPieces) {
    for (; n >= piece.Value; n -= piece.Value) numeral += piece.Symbol;
  }
  return numeral;
}

}  // namespace quorvia
