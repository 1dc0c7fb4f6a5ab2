/*
 * Checks a teacher's entries for calculator problems and fills the draft with both operands and
 * the result. Entries become scaled decimals, a whole mantissa with a count of decimal places, so
 * sums and limits are worked out exactly. They turn into doubles only in Store, which comes last,
 * after the checks have passed. The percent questions share one layout in the draft: the base, the
 * part and the percentage, whichever of them is asked for.
 */
#include "teacher_input/checks/calculation/calculator.h"

#include "core/numbers/fraction.h"
#include "core/numbers/pocket_calculator.h"

namespace quorvia::input {
namespace {

constexpr int kLongestEntry = 8;
constexpr int kLongestProduct = 9;
constexpr ScaledDecimal kHundredth{1, 2};
constexpr Whole kLowestPercent = 1;
constexpr Whole kHighestPercent = 1001;
constexpr auto kMissing = "Bạn chưa nhập đủ dữ liệu";

double Real(const ScaledDecimal& number) { return Fraction{number.Mantissa, Pow10(number.Places)}.Value(); }

// As a calculator reads keys, ".5" and "05" are numbers too; what has another sign or a second decimal sign, such
// as "1,2,3", is none, and is refused as the other panels refuse it.
ScaledDecimal KeyedNumber(const QString& entry) {
  // Either decimal sign will do. "1,25" becomes "1.25" and then "125", which with its two places
  // gives {125, 2}. A second sign would stay among the digits. The length limit counts the sign as
  // well.
  QString digits = QString(entry).replace(u',', u'.');
  const qsizetype point = digits.indexOf(u'.');
  if (point >= 0) digits.remove(point, 1);
  const std::optional<Whole> mantissa = DigitsNumber(digits);
  Require(mantissa.has_value(), entry + kNotANumber);
  Require(entry.size() <= kLongestEntry, kTooLarge);
  return {*mantissa, CountDecimalPlaces(entry)};
}

// A result that the calculator would have to round has no one right answer.
ScaledDecimal Displayable(const ScaledDecimal& result) {
  Require(FormatAllPlaces(result.Trimmed()).remove(u',').size() <= PocketCalculator::kShownDigits, kTooLarge);
  return result;
}

// The divisor must not be 0, which the callers have ruled out by now.
ScaledDecimal Quotient(const ScaledDecimal& dividend, const ScaledDecimal& divisor) {
  // A quotient ends when its denominator, in lowest terms, has no prime factors but 2 and 5.
  Whole rest = divisor.Mantissa / Gcd(dividend.Mantissa, divisor.Mantissa);
  while (Gcd(rest, 10) > 1) rest /= Gcd(rest, 10);
  Require(rest == 1, "Bạn lưu ý thương số không là số thập phân vô hạn tuần hoàn");
  const std::optional<ScaledDecimal> quotient = ExactQuotient(dividend, divisor);
  Require(quotient.has_value(), kTooLarge);
  return Displayable(*quotient);
}

ScaledDecimal Calculate(Operation operation, const ScaledDecimal& first, const ScaledDecimal& second) {
  switch (operation) {
    case Operation::Add:
      return Displayable(first + second);
    case Operation::Subtract:
      Require(first >= second, kFirstNotGreater);
      return Displayable(first - second);
    case Operation::Multiply:
      // A product is limited by the length of its text without closing zeros, not by Displayable
      // as the other results are.
      Require(FormatScaledDecimal(first * second, Zeros::Trim).size() <= kLongestProduct, kTooLarge);
      return first * second;
    case Operation::Divide:
      break;
  }
  return Quotient(first, second);
}

void Store(Problem& draft, const ScaledDecimal& first, const ScaledDecimal& second, const ScaledDecimal& result) {
  draft.Operand1Real = Real(first);
  draft.Operand2Real = Real(second);
  draft.ResultReal = Real(result);
}

// `has_form` can be stricter than KeyedNumber, and gives the reason of the question at hand.
// KeyedNumber then still applies its limit on length.
ScaledDecimal Positive(const QString& entry, bool (*has_form)(const QString&), const QString& reason) {
  Require(has_form(entry) && !IsZero(entry), reason);
  return KeyedNumber(entry);
}

void CheckRatio(const Entries& entries, Problem& draft) {
  constexpr auto kReason = "Lỗi: Số thứ nhất và thứ hai phải là giá trị nguyên khác 0 !";
  const ScaledDecimal part = Positive(entries[0], IsNaturalNumber, kReason);
  const ScaledDecimal base = Positive(entries[1], IsNaturalNumber, kReason);
  // Comparing with hundredths of the base tests the percentage without dividing first. For 30 of
  // 200 one percent is 2, so the part may run from 2 to 2002, and 30 : 2 gives 15.
  const ScaledDecimal one_percent = base * kHundredth;
  Require(part >= one_percent * ScaledDecimal{kLowestPercent} && part <= one_percent * ScaledDecimal{kHighestPercent},
          QString("%1 ≤ Tỉ số phần trăm ≤ %2").arg(kLowestPercent).arg(kHighestPercent));
  // The part is entered first but stored second, after the base.
  Store(draft, base, part, Quotient(part, one_percent));
}

}  // namespace

void CheckCalculatorTask(Operation operation, const Entries& entries, Problem& draft) {
  RequireFilled(entries, kMissing);
  const ScaledDecimal first = KeyedNumber(entries[0]);
  const ScaledDecimal second = KeyedNumber(entries[1]);
  // Zero is refused for all four operations, which also keeps it from Quotient as a divisor.
  Require(first.Mantissa != 0 && second.Mantissa != 0, "Lỗi: Số thứ nhất và thứ hai phải là giá trị khác 0 !");
  Store(draft, first, second, Calculate(operation, first, second));
}

void CheckCalculatorPercent(PercentQuestion question, const Entries& entries, Problem& draft) {
  RequireFilled(entries, kMissing);
  if (question == PercentQuestion::Percentage) return CheckRatio(entries, draft);
  if (question == PercentQuestion::Part) {
    const ScaledDecimal base = Positive(entries[0], IsNaturalNumber, "Số thứ nhất là số nguyên khác 0 !");
    const ScaledDecimal percent = Positive(entries[1], IsDecimalNumber, "Lỗi: Tỉ số phần trăm không hợp lệ !");
    // A base of 200 and 15 percent give 200 × 15 × 0.01 = 30, stored as the second operand, since
    // the percentage takes the place of the result.
    return Store(draft, base, Displayable(base * percent * kHundredth), percent);
  }
  const ScaledDecimal part = Positive(entries[0], IsNaturalNumber, "Số thứ hai phải là số nguyên khác 0 !");
  const ScaledDecimal percent = Positive(entries[1], IsDecimalNumber, "Lỗi: Tỉ số phần không hợp lệ!");
  // What remains is the question for the base: a part of 30 at 15 percent gives 30 : 0.15 = 200.
  Store(draft, Quotient(part, percent * kHundredth), part, percent);
}

}  // namespace quorvia::input
