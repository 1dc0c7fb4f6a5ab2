/*
 * Checks the typed rows of decimal problems and, when they pass, writes the operands, the
 * operation and sometimes the result into the Problem. A row is tested in stages: the form of its
 * entries, the order of the numbers where a difference must not be negative, the nine-digit limit
 * while parsing, and last the length of the computed result. Numbers travel as ScaledDecimal, a
 * whole Mantissa with a count of Places, so the sums stay exact. Some checks compute from the
 * operands already stored in the draft, so ReadOperands must run before them, and a late refusal
 * can leave the draft partly written.
 */
#include "teacher_input/checks/calculation/decimals.h"

namespace quorvia::input {
namespace {

using enum Operation;

// The longest results and the reasons for one that is longer. A sum or difference of two decimals of nine digits
// each may have ten, and the boards of two numbers hold them.
struct LengthReasons {
  const char* WholeResult;
  const char* DecimalResult;
  qsizetype MostDecimalDigits;
};
constexpr LengthReasons kOfTwoNumbers{
    "Phải nhập hai số sao cho kết quả là một số tự nhiên không vượt quá 9 chữ số",
    "Phải nhập hai số sao cho kết quả là một số có tổng các chữ số trước và sau dấu thập phân nhỏ hơn hoặc bằng 10",
    10};
constexpr LengthReasons kOfThreeNumbers{
    "Phải nhập các số sao cho kết quả là một số tự nhiên không vượt quá 9 chữ số",
    "Phải nhập các số sao cho kết quả là một số có tổng các chữ số trước và sau dấu thập phân nhỏ hơn hoặc bằng 9", 9};

// The 0 before the comma of a decimal below 1 is no digit of its length.
void RequireShortResult(const ScaledDecimal& result, const LengthReasons& reasons) {
  // The larger of the two counts is the length: 12,34 has Mantissa 1234 and counts 4, while 0,05
  // has Mantissa 5 with 2 Places and counts 2. The absolute value keeps a minus sign from being
  // counted.
  const qsizetype length = std::max<qsizetype>(QString::number(std::abs(result.Mantissa)).size(), result.Places);
  // A result without places may have nine digits for either set of reasons; only the limit for
  // decimals differs.
  const qsizetype most = result.Places == 0 ? 9 : reasons.MostDecimalDigits;
  Require(length <= most, result.Places == 0 ? reasons.WholeResult : reasons.DecimalResult);
}

void RequireOperand(const QString& entry) {
  RequireNumber(entry);
  // NaturalOfDigits is called only for its refusal of long whole numbers. The length of a decimal
  // is tested later, when NineDigitDecimal parses it.
  if (IsNaturalNumber(entry)) NaturalOfDigits(entry, 9);
}

// Works on its own copy, so the caller's entry keeps the sign that was typed.
QString WithComma(QString entry) { return entry.replace(u'.', u','); }

void RequirePlainZeros(const Entries& numbers) {
  // Zero must be typed as a single 0; other spellings of it, such as 0,0, are refused.
  for (const QString& entry : numbers) Require(entry == "0" || !IsZero(entry), kInvalidData);
}

// A number too long to compare is left to the test of its length.
void RequireNotBelow(const QString& first, const QString& second) {
  const auto a = ParseDecimal(first);
  const auto b = ParseDecimal(second);
  // Equal numbers pass. The tests for an empty parse come first, so that neither is dereferenced
  // when empty.
  Require(!a || !b || *a >= *b, kFirstBelowSecond);
}

ScaledDecimal NthOperand(int n, const QString& entry) {
  return NineDigitDecimal(entry, QString("Số thứ %1 phải có không quá 9 chữ số").arg(n));
}

// Writes two or three numbers as the operands.
void ReadOperands(const Entries& numbers, Problem& draft) {
  // The first number is parsed in a statement of its own, because C++ leaves the order of
  // evaluating arguments open. Thus a fault in number 1 is told before one in number 2.
  const ScaledDecimal first = NthOperand(1, numbers[0]);
  draft.SetOperands(first, NthOperand(2, numbers[1]));
  if (numbers.size() == 2) return;
  draft.SetThirdDecimal(NthOperand(3, numbers[2]));
}

ScaledDecimal AddOrSubtract(Operation operation, const ScaledDecimal& a, const ScaledDecimal& b) {
  // Whatever is not Add is subtracted, so callers must have ruled out the other operations.
  return operation == Add ? a + b : a - b;
}

}  // namespace

void CheckAddSubOfTwo(const Entries& entries, Problem& draft) {
  // The sign in the middle is left out, since only the numbers are tested for zeros.
  RequirePlainZeros({entries[0], entries[2]});
  RequireOperand(WithComma(entries[0]));
  const Operation operation = OperationOf(entries[1], kAddOrSubtract);
  RequireOperand(WithComma(entries[2]));
  if (operation == Subtract) RequireNotBelow(entries[0], entries[2]);
  // Nothing is written to the draft until the result has passed, and the result itself is not
  // stored.
  const ScaledDecimal first = NthOperand(1, entries[0]);
  const ScaledDecimal second = NthOperand(2, entries[2]);
  RequireShortResult(AddOrSubtract(operation, first, second), kOfTwoNumbers);
  draft.SetOperands(first, second);
  draft.SetOperation(operation);
}

void CheckSumOfThree(const Entries& entries, Problem& draft) {
  RequirePlainZeros(entries);
  for (const QString& entry : entries) RequireOperand(WithComma(entry));
  ReadOperands(entries, draft);
  // Reads the operands back from the draft, which ReadOperands has just filled. Trimming comes
  // before the length test, so that 0,5 + 0,5 + 1 is judged as the whole number 2 and not as a
  // decimal.
  const ScaledDecimal sum = (draft.FirstDecimal() + draft.SecondDecimal() + draft.ThirdDecimal()).Trimmed();
  RequireShortResult(sum, kOfThreeNumbers);
  draft.SetResultDecimal(sum);
}

void CheckAddSubOfThree(const Entries& entries, Problem& draft) {
  RequireOperand(WithComma(entries[0]));
  const Operation first = OperationOf(entries[1], kAddOrSubtract);
  RequireOperand(WithComma(entries[2]));
  const Operation second = OperationOf(entries[3], kAddOrSubtract);
  RequireOperand(WithComma(entries[4]));
  ReadOperands({entries[0], entries[2], entries[4]}, draft);
  // The halfway value may be negative: 3 - 5 + 4 passes through -2 and is accepted with the result
  // 2. Only the final result has to be 0 or more.
  const ScaledDecimal halfway = AddOrSubtract(first, draft.FirstDecimal(), draft.SecondDecimal());
  const ScaledDecimal result = AddOrSubtract(second, halfway, draft.ThirdDecimal()).Trimmed();
  RequireShortResult(result, kOfThreeNumbers);
  Require(result.Mantissa >= 0, "Phải nhập các số sao cho kết quả là một số tự nhiên (không là số nguyên âm)");
  // Each of the two signs has its own slot here, in the order in which they stand in the row.
  draft.FirstOperationCode = static_cast<Whole>(first);
  draft.SecondOperationCode = static_cast<Whole>(second);
  draft.SetResultDecimal(result);
}

void CheckDecimalsToCompare(const Entries& entries, Problem& draft) {
  for (const QString& entry : entries) RequireOperand(WithComma(entry));
  ReadOperands(entries, draft);
  // Copies what ReadOperands has stored, so it must come after that call.
  draft.Operand1Real = draft.Operand1;
  draft.Operand2Real = draft.Operand2;
}

void CheckDecimalToRead(const Entries& entries, Problem& draft) {
  const QString& entry = entries[0];
  RequireNumber(entry, kNotDecimal);
  Require(!IsZero(FractionDigitsText(entry)), "Phần thập phân phải nhập khác không!");
  RequireDecimalSign(entry);
  Require(CountDecimalPlaces(entry) <= 5, "Không nhập số thập phân có phần thập phân vượt quá 5 chữ số");
  Require(IntegerDigitsText(entry).size() <= 10, "Không nhập số thập phân có phần nguyên vượt quá 10 chữ số");
  // At most 10 + 5 = 15 digits get this far, so the parse is used without a test for an empty one.
  // For 12,345 ResultReal becomes 12345 and ResultPlaces 3: the slot holds the digits, not the
  // value.
  const ScaledDecimal number = *ParseDecimal(entry);
  draft.ResultReal = number.Mantissa;
  draft.ResultPlaces = number.Places;
}

void CheckDecimalOperation(const Entries& entries, Problem& draft) {
  RequireOperand(entries[0]);
  const Operation operation = OperationOf(entries[1], kFourOperations);
  RequireOperand(entries[2]);
  // Must precede ExactQuotient, which would otherwise be given a zero divisor.
  if (operation == Divide) Require(!IsZero(entries[2]), "Số thứ 2 phải khác 0");
  if (operation == Subtract) RequireNotBelow(entries[0], entries[2]);
  const ScaledDecimal first = NineDigitDecimal(entries[0], "Số thứ 1 không nhập vượt quá 9 chữ số");
  const ScaledDecimal second = NineDigitDecimal(entries[2], "Số thứ 2 không nhập vượt quá 9 chữ số");
  draft.SetOperands(first, second);
  draft.SetOperation(operation);
  if (operation != Divide) {
    const ScaledDecimal result = operation == Multiply ? first * second : AddOrSubtract(operation, first, second);
    // For these three operations the result is only measured, not stored; a quotient is stored
    // below.
    return RequireShortResult(result.Trimmed(), kOfTwoNumbers);
  }
  const auto quotient = ExactQuotient(first, second);
  // An empty quotient is refused with the reason for long decimals, and the lines below
  // dereference it on the strength of this test.
  Require(quotient.has_value(), kOfTwoNumbers.DecimalResult);
  RequireShortResult(*quotient, kOfTwoNumbers);
  draft.SetResultDecimal(*quotient);
}

void CheckDecimalProduct(const Entries& entries, Problem& draft) {
  RequireNumber(entries[0]);
  RequireDecimalSign(entries[0]);
  RequireNumber(entries[1]);
  // Counts digits without the sign, whether it was typed as a point or a comma: 12.5 counts 3. A
  // leading 0 counts too, so 0,25 also has 3.
  Require(WithComma(entries[1]).remove(u',').size() <= 5, "Số chữ số của số thứ 2 phải ≤ 5");
  ReadOperands(entries, draft);
  RequireShortResult((draft.FirstDecimal() * draft.SecondDecimal()).Trimmed(), kOfTwoNumbers);
}

}  // namespace quorvia::input
