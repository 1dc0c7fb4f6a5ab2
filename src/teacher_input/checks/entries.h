#pragma once

#include <QStringList>

#include <optional>

#include "core/problem.h"

// The words in which checks are written. A check is a pure function from what the teacher entered to slots of a draft
// problem. It makes its tests in order and throws a Refusal at the first that fails; the draft is then thrown away.
namespace quorvia::input {

struct Refusal {
  QString Reason;
};

// The texts of a panel's boxes, in order.
using Entries = QStringList;
using EntryCheck = void (*)(const Entries& entries, Problem& draft);

// Results have nine digits at most, and no number that a window works with is beyond kLargestNumber.
inline constexpr Whole kLargestResult = 999'999'999;
inline constexpr Whole kLargestNumber = 2'147'483'647;

inline constexpr auto kNotNatural = " không phải là một số tự nhiên";
inline constexpr auto kNotANumber = " không phải là một số";
inline constexpr auto kNotDecimal = " không phải là một số thập phân";
inline constexpr auto kInvalidData = "Dữ liệu không hợp lệ!";
inline constexpr auto kNotFilled = "Bạn chưa nhập đủ dữ liệu!";
inline constexpr auto kFirstBelowSecond = "Số thứ 1 phải ≥ Số thứ 2";
inline constexpr auto kFirstNotGreater = "Số thứ nhất phải lớn hơn số thứ 2";
inline constexpr auto kTooLarge = "Dữ liệu nhập quá lớn";
inline constexpr auto kWholeNumbersWanted = "Các số phải là số tự nhiên.";
inline constexpr auto kZeroDivisor = "Số chia phải khác 0";

void Require(bool holds, const QString& reason);
void RequireFilled(const Entries& entries, const QString& reason);

// The value of a run of digits, leading zeros allowed. One too long for any check counts as 10 to the 18th.
std::optional<Whole> DigitsNumber(const QString& entry);
// Whether the entry is zero in any spelling, such as "0", "00" or "0,0".
bool IsZero(const QString& entry);

// A refused entry is named in the reason, followed by `complaint`; an empty one is told as missing.
Whole Natural(const QString& entry, const QString& complaint = kNotNatural);
Whole NaturalWithin(const QString& entry, Whole least, Whole most, const QString& reason);
Whole NaturalOfDigits(const QString& entry, int most_digits);
void RequireNumber(const QString& entry, const QString& complaint = kNotANumber);
// A number that is written with a decimal sign.
void RequireDecimalSign(const QString& entry, const QString& complaint = kNotDecimal);
// The value of a number of nine digits at most, a 0 before the decimal sign of a number below 1 aside, as the items
// draw them (0,236506748).
ScaledDecimal NineDigitDecimal(const QString& entry, const QString& too_long);

// The operations that an entry may name, each by its sign or its number.
struct OperationSet {
  Operation First;
  Operation Last;
  const char* Legend;  // told when the entry names none of them
};
inline constexpr OperationSet kAddOrSubtract{Operation::Add, Operation::Subtract, "Phép cộng = 0(+)\nPhép trừ = 1(-)"};
inline constexpr OperationSet kFourOperations{Operation::Add, Operation::Divide,
                                              "Phép cộng = 0(+); Phép trừ = 1(-)\n Phép nhân = 2(x); Phép chia = 3(:)"};
Operation OperationOf(const QString& entry, const OperationSet& set);

// The quotient of two numbers of up to nine digits, without trailing zeros. None when it is endless, or too long to
// hold.
std::optional<ScaledDecimal> ExactQuotient(const ScaledDecimal& dividend, const ScaledDecimal& divisor);

}  // namespace quorvia::input
