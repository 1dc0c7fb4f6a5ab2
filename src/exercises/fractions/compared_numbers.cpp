/*
 * Reads a problem's fields into the two numbers to show and the order of their values. The order
 * is worked out from the numbers, never from their texts: fractions and mixed numbers go through
 * one cross product, decimals through ScaledDecimal's own comparison. Nothing is kept between
 * calls.
 */
#include "exercises/fractions/compared_numbers.h"

#include <cmath>

#include "core/number_text.h"

namespace quorvia {
namespace {

ComparedNumber FractionNumber(Whole numerator, Whole denominator, const QString& whole_part = {}) {
  return {whole_part, QString::number(numerator), QString::number(denominator)};
}

// a/b against c/d for positive denominators. Terms have at most ten digits, so the products fit.
std::strong_ordering CrossOrder(Whole a, Whole b, Whole c, Whole d) { return a * d <=> c * b; }

// A whole mantissa held as a double is rounded, not cut, so 34.9999999 would give 35 and not 34.
ScaledDecimal DecimalIn(double mantissa, Whole places) { return {std::llround(mantissa), places}; }

}  // namespace

Comparison CompareFractions(const Problem& p) {
  return {"So sánh hai phân số sau:",
          {FractionNumber(p.Fraction1Numerator, p.Fraction1Denominator),
           FractionNumber(p.Fraction2Numerator, p.Fraction2Denominator)},
          CrossOrder(p.Fraction1Numerator, p.Fraction1Denominator, p.Fraction2Numerator, p.Fraction2Denominator)};
}

// Each mixed number becomes one improper fraction for the cross product: 1 3/2 gives 1 × 2 + 3 = 5
// and 2 1/2 gives 2 × 2 + 1 = 5, both over 2, so they are equal.
Comparison CompareMixedNumbers(const Problem& p) {
  const Whole first = p.Operand1 * p.Fraction1Denominator + p.Fraction1Numerator;
  const Whole second = p.Operand2 * p.Fraction2Denominator + p.Fraction2Numerator;
  return {"So sánh hai hỗn số sau:",
          {FractionNumber(p.Fraction1Numerator, p.Fraction1Denominator, QString::number(p.Operand1)),
           FractionNumber(p.Fraction2Numerator, p.Fraction2Denominator, QString::number(p.Operand2))},
          CrossOrder(first, p.Fraction1Denominator, second, p.Fraction2Denominator)};
}

Comparison CompareDecimals(const Problem& p) {
  const ScaledDecimal first = DecimalIn(p.Operand1Real, p.Operand1Places);
  const ScaledDecimal second = DecimalIn(p.Operand2Real, p.Operand2Places);
  // Counts the numbers with decimal places, 0 to 2, as the index of the question: 3 against 3,5
  // gives 1.
  const int with_places = (first.Places > 0) + (second.Places > 0);
  const char* const questions[] = {"So sánh 2 số tự nhiên", "So sánh 2 số", "So sánh 2 số thập phân"};
  return {questions[with_places], {{{FormatTrimmed(first)}, {FormatTrimmed(second)}}}, first <=> second};
}

}  // namespace quorvia
