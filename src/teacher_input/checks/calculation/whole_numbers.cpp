/*
 * Checks entries that must be whole numbers, from table facts and pictures to long numbers for
 * reading, and writes them into the slots of the Problem. Where a row has a sign, the entries are
 * number, operation, number. Limits on the single numbers come first, because the products,
 * differences and remainders computed afterwards depend on them. Most numbers are stored as they
 * are read, so a refused row may leave the draft partly filled.
 */
#include "teacher_input/checks/calculation/whole_numbers.h"

namespace quorvia::input {
namespace {

using enum Operation;

constexpr Whole kMostPictures = 20;
constexpr auto kTooManyPictures = "Số ảnh phải ≤ 20";
constexpr auto kResultTooLong = "Phải nhập hai số sao cho kết quả là một số có số chữ số ≤ 9";

}  // namespace

void CheckTableNumber(const Entries& entries, Problem& draft) {
  // The number goes into QuestionType, not into an operand slot.
  draft.QuestionType = NaturalWithin(entries[0], 0, 10, "Phải nhập một số tự nhiên ≤ 10");
}

void CheckWholeOperation(const Entries& entries, Problem& draft) {
  const Whole first = draft.Operand1 = NaturalOfDigits(entries[0], 9);
  const Operation operation = OperationOf(entries[1], kFourOperations);
  const Whole second = draft.Operand2 = NaturalOfDigits(entries[2], 9);
  // Comes before the other tests, so that a zero divisor gets its own reason.
  if (operation == Divide) Require(second != 0, "Số thứ 2 phải khác 0");
  // Both factors have nine digits at most, so the product stays below 10^18 and fits a signed
  // 64-bit number when it is compared.
  if (operation == Multiply) Require(first * second <= kLargestResult, kResultTooLong);
  // 0 divided by any number other than 0 is 0; other divisions need a dividend no smaller than the divisor.
  if (operation == Subtract || (operation == Divide && first != 0)) Require(first >= second, kFirstBelowSecond);
  if (operation == Add) Require(first + second <= kLargestResult, kResultTooLong);
  draft.SetOperation(operation);
}

void CheckTwoFactors(const Entries& entries, Problem& draft) {
  draft.Operand1 = NaturalOfDigits(entries[0], 9);
  draft.Operand2 = NaturalOfDigits(entries[1], 9);
  // The product is only tested; it is not stored.
  Require(draft.Operand1 * draft.Operand2 <= kLargestResult, kResultTooLong);
}

void CheckNumberToAnalyse(const Entries& entries, Problem& draft) {
  // Up to twelve digits are taken here, against nine for the operands of a calculation.
  draft.ResultReal = NaturalOfDigits(entries[0], 12);
}

void CheckNumberToWrite(const Entries& entries, Problem& draft) { draft.ResultReal = NaturalOfDigits(entries[0], 10); }

void CheckPicturesToCount(const Entries& entries, Problem& draft) {
  draft.ResultValue = NaturalWithin(entries[0], 0, kMostPictures, kTooManyPictures);
}

void CheckPicturesToCompare(const Entries& entries, Problem& draft) {
  draft.Operand1 = NaturalWithin(entries[0], 0, kMostPictures, kTooManyPictures);
  draft.Operand2 = NaturalWithin(entries[1], 0, kMostPictures, kTooManyPictures);
}

void CheckPictureSum(const Entries& entries, Problem& draft) {
  draft.Operand1 = NaturalWithin(entries[0], 0, kMostPictures, "Số ảnh bên trái phải ≤ 20");
  // The struct lists the operations accepted here and the reason for refusing others, so a sign
  // for multiplication or division does not pass.
  const Operation operation = OperationOf(entries[1], {Add, Subtract, "Phép cộng = 0(+); Phép trừ = 1(-)"});
  draft.Operand2 = NaturalWithin(entries[2], 0, kMostPictures, "Số ảnh bên phải phải ≤ 20");
  // The difference counts pictures, so it may be 0 but not negative.
  if (operation == Subtract) Require(draft.Operand1 >= draft.Operand2, "Số ảnh bên trái phải ≥ số ảnh bên phải");
  draft.SetOperation(operation);
}

void CheckSmallTableFact(const Entries& entries, Problem& draft) {
  const Whole first = draft.Operand1 = Natural(entries[0]);
  const Whole second = draft.Operand2 = Natural(entries[2]);
  // The sign stands between the numbers but is read after them, so a faulty number is told first.
  // The range tests wait for it, as the limit of the first number depends on the operation.
  const Operation operation = OperationOf(entries[1], {Multiply, Divide, "Phép nhân = 2(x); Phép chia = 3(:)"});
  // A factor goes up to 5, a dividend up to 5 * 5 = 25.
  const Whole largest_first = operation == Multiply ? 5 : 25;
  Require(first >= 1 && first <= largest_first, QString("Số thứ 1 phải từ 1 đến %1").arg(largest_first));
  // Also keeps 0 from being the divisor in the remainder below.
  Require(second >= 1 && second <= 5, "Số thứ 2 phải từ 1 đến 5");
  if (operation == Divide) {
    // 3 : 5 would fail the divisibility test as well; testing the order first gives it the more
    // fitting reason.
    Require(first >= second, kFirstBelowSecond);
    Require(first % second == 0, QString("%1 không chia hết cho %2").arg(first).arg(second));
  }
  draft.SetOperation(operation);
}

void CheckTwoDigitNumbers(const Entries& entries, Problem& draft) {
  draft.Operand1 = NaturalWithin(entries[0], 10, 99, "Số thứ nhất phải từ 10 đến 99");
  draft.Operand2 = NaturalWithin(entries[1], 10, 99, "Số thứ hai phải từ 10 đến 99");
}

void CheckWholesToCompare(const Entries& entries, Problem& draft) {
  const auto number = [](QString entry) {
    // The lambda changes its own copy, in which a point becomes a comma. Natural is called only to
    // refuse what is not a natural number with this reason; the next line reads the value and
    // limits it to ten digits.
    Natural(entry.replace(u'.', u','), " không phải là số tự nhiên");
    return NaturalOfDigits(entry, 10);
  };
  draft.Operand1Real = number(entries[0]);
  draft.Operand2Real = number(entries[1]);
}

}  // namespace quorvia::input
