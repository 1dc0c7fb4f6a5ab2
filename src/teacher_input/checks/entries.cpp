/*
 * Turns the texts of a panel's boxes into numbers and operations, and throws a Refusal at the
 * first test that fails. The readers of natural numbers build on one another, from NaturalOfDigits
 * through NaturalWithin and Natural to DigitsNumber, so an empty box is told before a bad
 * spelling, and that before a wrong range. Nothing is kept between calls.
 */
#include "teacher_input/checks/entries.h"

#include <algorithm>

namespace quorvia::input {
namespace {

constexpr int kMostDigits = 18;

}  // namespace

void Require(bool holds, const QString& reason) {
  if (!holds) throw Refusal{reason};
}

void RequireFilled(const Entries& entries, const QString& reason) { Require(!entries.contains(""), reason); }

std::optional<Whole> DigitsNumber(const QString& entry) {
  // The 1 in front lets leading zeros pass, as 007 is tested as 1007. It would also make an empty
  // entry pass as 1, hence the second test.
  if (!IsNaturalNumber(u'1' + entry) || entry.isEmpty()) return std::nullopt;
  return entry.size() > kMostDigits ? Pow10(kMostDigits) : entry.toLongLong();
}

bool IsZero(const QString& entry) {
  const QString rest = QString(entry).remove(u'0');
  return rest != entry && (rest.isEmpty() || rest == "." || rest == ",");
}

Whole Natural(const QString& entry, const QString& complaint) {
  Require(!entry.isEmpty(), kNotFilled);
  Require(IsNaturalNumber(entry), entry + complaint);
  return *DigitsNumber(entry);
}

Whole NaturalWithin(const QString& entry, Whole least, Whole most, const QString& reason) {
  const Whole number = Natural(entry);
  Require(number >= least && number <= most, reason);
  return number;
}

Whole NaturalOfDigits(const QString& entry, int most_digits) {
  return NaturalWithin(entry, 0, LargestNDigitNumber(most_digits),
                       QString("Không nhập số tự nhiên vượt quá %1 chữ số").arg(most_digits));
}

void RequireNumber(const QString& entry, const QString& complaint) {
  Require(!entry.isEmpty(), kNotFilled);
  Require(IsDecimalNumber(entry), entry + complaint);
}

void RequireDecimalSign(const QString& entry, const QString& complaint) {
  Require(!entry.isEmpty(), kNotFilled);
  Require(entry.contains(u'.') || entry.contains(u','), entry + complaint);
}

ScaledDecimal NineDigitDecimal(const QString& entry, const QString& too_long) {
  QString digits = entry;
  while (digits.size() > 1 && digits.front() == u'0' && digits[1].isDigit()) digits.remove(0, 1);
  if (digits.startsWith(u'0')) digits.remove(0, 1);  // the 0 before the comma of a decimal below 1
  // By now 0,25 has become ",25", and a lone 0 has become empty, in which case the entry itself is
  // read. The places below are counted on the full entry.
  const std::optional<Whole> mantissa = DigitsValue(digits.isEmpty() ? entry : digits);
  Require(mantissa.has_value(), too_long);
  return {*mantissa, CountDecimalPlaces(entry)};
}

Operation OperationOf(const QString& entry, const OperationSet& set) {
  for (int code = static_cast<int>(set.First); code <= static_cast<int>(set.Last); ++code) {
    const auto operation = static_cast<Operation>(code);
    if (entry == SignOf(operation) || entry == QString::number(code)) return operation;
  }
  throw Refusal{QString("Phép toán không hợp lệ\n") + set.Legend};
}

// Long division on mantissas brought to the same number of places; the divisor must not be 0. For
// 1 : 8 the rests 1, 2 and 4 give the digits 1, 2 and 5, so the result is 125 with 3 places.
std::optional<ScaledDecimal> ExactQuotient(const ScaledDecimal& dividend, const ScaledDecimal& divisor) {
  const Whole places = std::max(dividend.Places, divisor.Places);
  const Whole whole_divisor = divisor.MantissaAt(places);
  ScaledDecimal quotient{dividend.MantissaAt(places) / whole_divisor};
  for (Whole rest = dividend.MantissaAt(places) % whole_divisor; rest != 0; rest = rest * 10 % whole_divisor) {
    // An endless quotient such as 1 : 3 never reaches rest 0 and ends here.
    if (DigitCount(quotient.Mantissa) == kMostDigits || quotient.Places == kMostDigits) return std::nullopt;
    quotient = {quotient.Mantissa * 10 + rest * 10 / whole_divisor, quotient.Places + 1};
  }
  return quotient;
}

}  // namespace quorvia::input
