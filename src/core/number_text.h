#pragma once

#include <QString>

#include <compare>
#include <optional>

#include "core/arithmetic.h"

// Numbers as pupils and teachers write them. Typed texts may use "," or "." as the decimal sign; shown texts use ",".
namespace quorvia {

// An exact decimal number: 12,34 is {1234, 2}. Equality and order go by value, so 4,0 equals 4.
struct ScaledDecimal {
  Whole Mantissa = 0;
  Whole Places = 0;

  // The mantissa of the same value written with at least as many places as it has.
  Whole MantissaAt(Whole places) const { return Mantissa * Pow10(places - Places); }
  // The same value without trailing zeros among its decimals.
  ScaledDecimal Trimmed() const;

  friend std::strong_ordering operator<=>(const ScaledDecimal& a, const ScaledDecimal& b);
  friend bool operator==(const ScaledDecimal& a, const ScaledDecimal& b) { return (a <=> b) == 0; }
};

// A sum or difference has the places of the longer operand; a product those of both together.
ScaledDecimal operator+(const ScaledDecimal& a, const ScaledDecimal& b);
ScaledDecimal operator-(const ScaledDecimal& a, const ScaledDecimal& b);
ScaledDecimal operator*(const ScaledDecimal& a, const ScaledDecimal& b);
// The same, or none when the mantissa would not fit in a Whole or the places would be more than 18, as for numbers
// that a teacher typed.
std::optional<ScaledDecimal> CheckedSum(const ScaledDecimal& a, const ScaledDecimal& b);
std::optional<ScaledDecimal> CheckedProduct(const ScaledDecimal& a, const ScaledDecimal& b);

enum class Zeros { Keep, Trim };

// (1250, 2) is "12,50" or, trimmed, "12,5". A value between 0 and 1 never keeps trailing zeros: (50, 2) is "0,5".
QString FormatScaledDecimal(Whole mantissa, Whole places, Zeros zeros);
QString FormatScaledDecimal(const ScaledDecimal& number, Zeros zeros);
// As a number is written on a line: {250, 2} is "2,5".
inline QString FormatTrimmed(const ScaledDecimal& number) { return FormatScaledDecimal(number, Zeros::Trim); }
// Every place written out, as in a column of figures: {10, 2} is "0,10".
QString FormatAllPlaces(const ScaledDecimal& number);

// Digits only, and no leading zero.
bool IsNaturalNumber(const QString& text);
// A natural number, optionally followed by a decimal sign and digits.
bool IsDecimalNumber(const QString& text);
// The value of a text that passes IsDecimalNumber and has at most 18 digits.
std::optional<ScaledDecimal> ParseDecimal(const QString& text);
// The digits read without the decimal sign; none when there are more than nine.
std::optional<Whole> DigitsValue(const QString& text);
int CountDecimalPlaces(const QString& text);

// The digits before and after the decimal sign. Without a sign, the last `default_places` characters count as
// decimals and the character before them stands for the sign.
QString IntegerDigitsText(const QString& text, int default_places = -1);
QString FractionDigitsText(const QString& text, int default_places = -1);
Whole IntegerPartValue(Whole mantissa, Whole places);
Whole FractionPartValue(Whole mantissa, Whole places);

// The thin blank between groups, which never breaks a line.
inline constexpr char16_t kGroupSeparator = u'\u202F';
// The blank between groups in a text that a file keeps: the no-break space, which TCVN3 holds and the thin one not.
inline constexpr char16_t kStoredGroupSeparator = u'\u00A0';

// The text as textbooks print it: every whole number of five digits or more, and such a whole part of a decimal, in
// groups of three digits from the right with `separator` between them. "6099054177 > 12,5" is "6 099 054 177 > 12,5";
// the decimals after a comma, four-digit numbers and digits that follow a letter stay. A number that a file keeps
// grouped, with the stored blank, is grouped again with `separator`, whatever its length.
QString GroupedNumbers(const QString& text, QChar separator = kGroupSeparator);

QString AppendZeros(Whole count, const QString& text);

}  // namespace quorvia
