#pragma once

#include <QString>

#include <array>
#include <compare>

#include "core/problem.h"

// Two numbers as a comparison shows them, and how their values compare.
namespace quorvia {

// A whole part, a fraction, or a whole part before a fraction. What a number lacks is empty.
struct ComparedNumber {
  QString WholePart;
  QString Numerator;
  QString Denominator;

  bool HasFraction() const { return !Denominator.isEmpty(); }
};

struct Comparison {
  QString Question;
  std::array<ComparedNumber, 2> Numbers;
  std::strong_ordering Order = std::strong_ordering::equal;
};

using ComparisonReader = Comparison (*)(const Problem& problem);

// Fraction1 against Fraction2, by cross products: 1/2 and 2/4 are equal.
Comparison CompareFractions(const Problem& problem);
// Operand1 Fraction1 against Operand2 Fraction2, by value; a fraction part may be improper.
Comparison CompareMixedNumbers(const Problem& problem);
// The decimals in Operand1Real and Operand2Real (whole mantissas) with their places, by value: 3,5 equals 3,50.
Comparison CompareDecimals(const Problem& problem);

}  // namespace quorvia
