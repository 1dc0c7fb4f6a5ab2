/*
 * Checks the dividend and divisor of written divisions and stores them in the Problem, together
 * with the quotient where it is a decimal. Whole divisions test the size, evenness or length of
 * the quotient. Decimal quotients all end in StoreQuotient, which demands that the division ends
 * within a given number of added zeros. The helpers read the operands from the draft, so these
 * must be stored, and zeros refused, before any quotient is computed.
 */
#include "teacher_input/checks/calculation/division.h"

#include <algorithm>

namespace quorvia::input {
namespace {

constexpr Whole kMostAddedZeros = 8;
constexpr auto kQuotientIsWhole = "Phải nhập hai số sao cho kết quả là một số thập phân";
constexpr auto kQuotientTooLong = "Phải nhập hai số sao cho kết quả là một số không vượt quá 9 chữ số";
constexpr auto kDecimalTooLong = "Không nhập số thập phân vượt quá 9 chữ số";

void ReadWholeNumbers(const Entries& entries, Problem& draft) {
  draft.Operand1 = NaturalOfDigits(entries[0], 9);
  draft.Operand2 = NaturalOfDigits(entries[1], 9);
  // The callers divide by Operand2 or take a remainder right after this, so zero has to be refused
  // here.
  Require(draft.Operand2 != 0, kZeroDivisor);
}

void RequireQuotientDigits(const Problem& draft, int most) {
  // Measures the whole part of the quotient; a remainder does not matter.
  Require(DigitCount(draft.Operand1 / draft.Operand2) <= most,
          QString("Phải nhập hai số sao cho thương là một số có số chữ số ≤ %1").arg(most));
}

void CheckWholeDivision(const Entries& entries, Problem& draft) {
  ReadWholeNumbers(entries, draft);
  Require(draft.Operand1 >= draft.Operand2, "Số bị chia phải ≥ Số chia");
}

// How many zeros can be written after a positive number before it passes `limit`, give or take a rounding.
Whole ZerosThatFit(Whole number, Whole limit = kLargestNumber) {
  // With a limit of 999999999 and the number 25, the ratio rounds to 40000000, which has 8 digits,
  // so 7 zeros fit: 250000000. The number must not be 0; the callers refuse a zero dividend first.
  return DigitCount(RoundToEven(static_cast<double>(limit) / static_cast<double>(number))) - 1;
}

// The division must come out even by the time so many zeros have been written after the dividend's digits.
void StoreQuotient(Problem& draft, Whole added_zeros, const QString& too_long = kQuotientTooLong) {
  // 7 : 8 needs three zeros, as 7000 % 8 is 0, and more zeros do no harm. 1 : 3 leaves a rest
  // however many are added. The test uses the stored digits alone; the places come in with
  // FirstDecimal and SecondDecimal.
  Require(draft.Operand1 * Pow10(added_zeros) % draft.Operand2 == 0,
          "Phải nhập hai số sao cho kết quả là một số có tổng các chữ số trước và sau dấu thập phân nhỏ hơn hoặc "
          "bằng 8");
  const auto quotient = ExactQuotient(draft.FirstDecimal(), draft.SecondDecimal());
  Require(quotient.has_value(), too_long);
  // The quotient is written out in full and parsed again, which applies the nine-digit limit to it
  // in its written form.
  draft.SetResultDecimal(NineDigitDecimal(FormatAllPlaces(*quotient), too_long));
}

// Making the divisor whole writes zeros after a dividend that has fewer places.
Whole ShiftZeros(const Problem& draft) { return std::max<Whole>(draft.Operand2Places - draft.Operand1Places, 0); }

Whole ZerosForDecimalDivisor(const Problem& draft) {
  const Whole shift = ShiftZeros(draft);
  // Zeros needed for the shift are always granted, and up to eight more if they fit. With a shift
  // of 2, room for 12 zeros gives 2 + 8 = 10, while room for only 1 gives 2 + 0, as the clamp
  // stops the negative rest.
  return shift + std::clamp<Whole>(ZerosThatFit(draft.Operand1) - shift, 0, kMostAddedZeros);
}

void StoreQuotientByDecimal(Problem& draft) {
  // The shifted dividend has to stay within the limit by itself, before further zeros are
  // considered. For 3 : 0,25 it is 300, which is then divided by 25.
  Require(draft.Operand1 * Pow10(ShiftZeros(draft)) <= kLargestNumber, kInvalidData);
  StoreQuotient(draft, ZerosForDecimalDivisor(draft));
}

// Zero passes here, so that the caller can refuse it with a reason that names the dividend or the
// divisor.
ScaledDecimal ProperDecimal(const QString& entry) {
  RequireNumber(entry);
  RequireDecimalSign(entry);
  return NineDigitDecimal(entry, kDecimalTooLong);
}

}  // namespace

void CheckQuotientOfEightDigits(const Entries& entries, Problem& draft) {
  CheckWholeDivision(entries, draft);
  RequireQuotientDigits(draft, 8);
}

// A dividend of nine digits at most has a quotient that the board holds.
void CheckWholeQuotient(const Entries& entries, Problem& draft) { CheckWholeDivision(entries, draft); }

void CheckRoundDivision(const Entries& entries, Problem& draft) {
  ReadWholeNumbers(entries, draft);
  // These tests use the full numbers, before the zeros are struck. As the dividend is no smaller
  // than a divisor other than 0, neither number is 0 when its trailing zeros are counted.
  Require(draft.Operand1 % 10 == 0 && draft.Operand2 % 10 == 0, "Các số phải có chữ số tận cùng là chữ số 0");
  Require(draft.Operand1 >= draft.Operand2, "Số thứ nhất phải lớn hơn hoặc bằng số thứ 2");
  Require(draft.Operand1 % draft.Operand2 == 0, "Số thứ nhất phải chia hết cho số thứ 2");
  RequireQuotientDigits(draft, 8);
  // The window gets the numbers without the zeros that are struck from both.
  draft.QuestionType = std::min(CountTrailingZeros(draft.Operand1), CountTrailingZeros(draft.Operand2));
  // 12000 : 400 has 3 and 2 trailing zeros, so 2 are struck from each and 120 : 4 remains, with
  // the same quotient 30. The count must be taken before either number is shortened.
  draft.Operand1 /= Pow10(draft.QuestionType);
  draft.Operand2 /= Pow10(draft.QuestionType);
}

void CheckDivisionToDecimal(const Entries& entries, Problem& draft) {
  ReadWholeNumbers(entries, draft);
  // ReadWholeNumbers leaves the places alone, and StoreQuotient takes the operands as decimals, so
  // both are set to 0 first.
  draft.Operand1Places = draft.Operand2Places = 0;
  // This also keeps out a dividend of 0, whose remainder is 0, before ZerosThatFit divides by it.
  Require(draft.Operand1 % draft.Operand2 != 0, kQuotientIsWhole);
  StoreQuotient(draft, std::min(kMostAddedZeros, ZerosThatFit(draft.Operand1, kLargestResult)),
                "Phải nhập 2 số sao cho kết quả là một số không vượt quá 9 chữ số ");
}

void CheckDecimalByWhole(const Entries& entries, Problem& draft) {
  RequireNumber(entries[0], " không phải là một số!");
  RequireDecimalSign(entries[0], " không phải là một số thập phân!");
  const Whole divisor = Natural(entries[1], " không phải là một số tự nhiên!");
  Require(divisor <= kLargestResult, "Không nhập số tự nhiên vượt quá 9 chữ số!");
  Require(divisor != 0, "Số chia phải khác 0!");
  Require(!IsZero(entries[0]), "Số bị chia phải khác 0!");
  draft.SetOperands(NineDigitDecimal(entries[0], "Số thứ 1 phải có không quá 9 chữ số!"), {divisor});
  // Places that the dividend already has count against the eight: with 2 places, at most 6 zeros
  // may be added.
  StoreQuotient(draft, std::min(kMostAddedZeros - draft.Operand1Places, ZerosThatFit(draft.Operand1)));
}

void CheckWholeByDecimal(const Entries& entries, Problem& draft) {
  const Whole dividend = NaturalOfDigits(entries[0], 9);
  RequireDecimalSign(entries[1]);
  // Ten characters are nine digits and the decimal sign.
  Require(entries[1].size() <= 10, kDecimalTooLong);
  RequireNumber(entries[1], kNotDecimal);
  draft.SetOperands({dividend}, NineDigitDecimal(entries[1], kDecimalTooLong));
  Require(dividend != 0, "Số bị chia phải khác 0!");
  Require(draft.Operand2 != 0, "Số chia phải khác 0!");
  StoreQuotientByDecimal(draft);
}

void CheckDecimalByDecimal(const Entries& entries, Problem& draft) {
  const ScaledDecimal dividend = ProperDecimal(entries[0]);
  const ScaledDecimal divisor = ProperDecimal(entries[1]);
  Require(divisor.Mantissa != 0, "Số chia phải khác 0!");
  Require(dividend.Mantissa != 0, "Số bị chia phải khác 0!");
  // With equal places the quotient is that of the digits: 7,5 : 2,5 is 75 : 25 = 3, which is whole
  // and therefore refused.
  if (dividend.Places == divisor.Places) Require(dividend.Mantissa % divisor.Mantissa != 0, kQuotientIsWhole);
  draft.SetOperands(dividend, divisor);
  StoreQuotientByDecimal(draft);
}

}  // namespace quorvia::input
