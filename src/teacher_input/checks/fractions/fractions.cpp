/*
 * Reads entry rows with one or two fractions, sometimes joined by an operation or a whole number,
 * and fills the problem draft from them. The small readers bound one term each and name it in
 * their message. The draft is filled while the row is read, and the tests that link several terms
 * then read them back from it. Those tests depend on the order: the operation must be stored
 * before it is asked for, and a term must be known to be other than 0 before a limit is divided by
 * it.
 */
#include "teacher_input/checks/fractions/fractions.h"

#include <algorithm>

namespace quorvia::input {
namespace {

using enum Operation;

constexpr Whole kLargestTerm = 10'000;  // of a fraction in a calculation
constexpr OperationSet kMultiplyOrDivide{Multiply, Divide, "Phép nhân = 2(x)\nPhép chia = 3(:)"};
constexpr auto kZeroDenominator = "Mẫu số của phân số phải ≥ 1";

// Each term is named, in the order of the entries, to say which of them is 0.
void RequireNoZeros(const Entries& entries, std::initializer_list<const char*> names) {
  for (int i = 0; const char* name : names) Require(!IsZero(entries.value(i++)), QString(name) + " phải khác 0.");
}

// `name` says which numerator or denominator the entry is.
Whole FiveDigitTerm(const QString& entry, const QString& name) {
  // 0 passes here, so the callers run RequireNoZeros beforehand.
  return NaturalWithin(entry, 0, 99'999, name + " không được vượt quá 5 chữ số");
}

Whole Term(const QString& entry, const QString& name) {
  return NaturalWithin(entry, 0, kLargestTerm, name + " không được vượt quá phạm vi 10000");
}

Whole Denominator(const QString& entry, const QString& name) {
  const Whole denominator = Term(entry, name);
  // Term lets 0 through, which gives a zero denominator a message of its own, apart from the one
  // for a term above 10000.
  Require(denominator != 0, name + " phải ≥ 1");
  return denominator;
}

Whole FactorDenominator(const QString& entry, const QString& name) {
  return NaturalWithin(entry, 1, kLargestTerm, name + " phải từ 1 đến 10000");
}

// Takes five entries: numerator, denominator, operation, numerator, denominator. The caller passes
// the reader for the denominators, which differs only in the bounds and messages for them.
void ReadCalculation(const Entries& entries, Problem& draft, const OperationSet& operations,
                     Whole (*denominator)(const QString& entry, const QString& name)) {
  draft.Fraction1Numerator = Term(entries[0], "Tử số của phân số 1");
  draft.Fraction1Denominator = denominator(entries[1], "Mẫu số của phân số 1");
  draft.SetOperation(OperationOf(entries[2], operations));
  draft.Fraction2Numerator = Term(entries[3], "Tử số của phân số 2");
  draft.Fraction2Denominator = denominator(entries[4], "Mẫu số của phân số 2");
}

// Compares with a quotient, so the product is never formed and cannot overflow. With a largest
// result of 100 and a term of 7 the limit would be 14, as 14 × 7 = 98 and 15 × 7 = 105. The term
// must not be 0.
void RequireShortProduct(Whole whole_number, Whole term) {
  const Whole limit = kLargestResult / term;
  Require(whole_number <= limit, QString("Nhập số tự nhiên không được vượt quá phạm vi %1").arg(limit));
}

}  // namespace

void CheckFractionToRead(const Entries& entries, Problem& draft) {
  const Whole numerator = Natural(entries[0]);
  const Whole denominator = Natural(entries[1]);
  // Counts the digits of the value and not the characters typed.
  Require(DigitCount(numerator) <= 6, "Chỉ nhập tử số trong phạm vi 6 chữ số");
  Require(DigitCount(denominator) <= 6, "Chỉ nhập mẫu số trong phạm vi 6 chữ số");
  Require(denominator != 0, kZeroDenominator);
  // This exercise keeps its fraction in these two fields and not in FractionNumerator and
  // FractionDenominator.
  draft.ResultReal = numerator;
  draft.Operand2Real = denominator;
}

void CheckFractionToReduce(const Entries& entries, Problem& draft) {
  RequireNoZeros(entries, {"Tử số", "Mẫu số"});
  draft.FractionNumerator = FiveDigitTerm(entries[0], "Tử số");
  draft.FractionDenominator = FiveDigitTerm(entries[1], "Mẫu số");
}

void CheckFractionsToCompare(const Entries& entries, Problem& draft) {
  RequireNoZeros(entries,
                 {"Tử số của phân số 1", "Mẫu số của phân số 1", "Tử số của phân số 2", "Mẫu số của phân số 2"});
  draft.Fraction1Numerator = FiveDigitTerm(entries[0], "Tử số của phân số 1");
  draft.Fraction1Denominator = FiveDigitTerm(entries[1], "Mẫu số của phân số 1");
  draft.Fraction2Numerator = FiveDigitTerm(entries[2], "Tử số của phân số 2");
  draft.Fraction2Denominator = FiveDigitTerm(entries[3], "Mẫu số của phân số 2");
}

void CheckFractionSum(const Entries& entries, Problem& draft) {
  ReadCalculation(entries, draft, kAddOrSubtract, Denominator);
  if (draft.MainOperation() != Subtract) return;
  // Compares by cross products, which is valid because both denominators are at least 1: for 2/3 -
  // 3/5, 2 × 5 = 10 is not below 3 × 3 = 9. Equal fractions pass and leave 0.
  Require(
      draft.Fraction1Numerator * draft.Fraction2Denominator >= draft.Fraction2Numerator * draft.Fraction1Denominator,
      "Phân số thứ 1 phải lớn hơn hoặc bằng phân số thứ 2");
}

void CheckFractionProduct(const Entries& entries, Problem& draft) {
  ReadCalculation(entries, draft, kMultiplyOrDivide, FactorDenominator);
  if (draft.MainOperation() != Divide) return;
  // A second fraction of 0 cannot divide. A first one of 0 could be divided, but is refused here
  // as well.
  Require(draft.Fraction1Numerator != 0 && draft.Fraction2Numerator != 0,
          "Trong phép chia, tử số của mỗi phân số phải ≥ 1!");
}

void CheckWholeTimesFraction(const Entries& entries, Problem& draft) {
  draft.ResultValue = Natural(entries[0]);
  draft.FractionNumerator = Term(entries[1], "Tử số của phân số ");
  draft.FractionDenominator = Term(entries[2], "Mẫu số của phân số");
  Require(draft.FractionDenominator != 0, kZeroDenominator);
  // The larger term gives the tighter limit, so the whole number times either term stays within
  // bounds. The denominator was tested above, so the divisor is at least 1 even for 0/5.
  RequireShortProduct(draft.ResultValue, std::max(draft.FractionNumerator, draft.FractionDenominator));
  draft.SetOperation(Multiply);
  // 1 marks the whole number as standing before the fraction; CheckFractionByWhole writes 0 for
  // the other order.
  draft.QuestionType = 1;
}

void CheckWholeByFraction(const Entries& entries, Problem& draft) {
  draft.ResultValue = Natural(entries[0]);
  draft.FractionNumerator = Term(entries[1], "Tử số của phân số");
  draft.FractionDenominator = Term(entries[2], "Mẫu số của phân số");
  Require(draft.FractionDenominator != 0, kZeroDenominator);
  // A fraction of 0 cannot be a divisor.
  Require(draft.FractionNumerator != 0, "Trong phép chia, tử số của phân số phải ≥ 1!");
  // k : a/b is k × b over a.
  RequireShortProduct(draft.ResultValue, draft.FractionDenominator);
  draft.SetOperation(Divide);
  draft.QuestionType = 1;
}

void CheckFractionByWhole(const Entries& entries, Problem& draft) {
  draft.FractionNumerator = Term(entries[0], "Tử số của phân số");
  draft.FractionDenominator = Denominator(entries[1], "Mẫu số của phân số");
  draft.SetOperation(OperationOf(entries[2], kMultiplyOrDivide));
  draft.ResultValue = Natural(entries[3]);
  if (draft.MainOperation() == Multiply) {
    // Must come before the next line, which divides by the numerator. In a division the numerator
    // may be 0.
    Require(draft.FractionNumerator != 0, "Tử số của phân số phải ≥ 1");
    RequireShortProduct(draft.ResultValue, draft.FractionNumerator);
  } else {
    Require(draft.ResultValue != 0, kZeroDivisor);
    // a/b : k is a over b × k, so here the denominator is what the whole number multiplies.
    RequireShortProduct(draft.ResultValue, draft.FractionDenominator);
  }
  draft.QuestionType = 0;
}

void CheckFractionToPicture(const Entries& entries, Problem& draft) {
  draft.FractionNumerator = NaturalWithin(entries[0], 0, 9, "Tử số phải ≤ 9");
  Require(draft.FractionNumerator != 0, "Tử số phải từ 1 đến 9");
  // The wide bound only catches entries far off; 11 to 999 go on to the next test and its fuller
  // message.
  draft.FractionDenominator = NaturalWithin(entries[1], 0, 999, "Mẫu số phải ≤ 10");
  Require(draft.FractionDenominator <= 10, "Mẫu số phải từ 1 đến 10");
  // As the numerator is at least 1, this also refuses a denominator of 0 or 1, leaving 2 to 10.
  Require(draft.FractionNumerator < draft.FractionDenominator, "Phải nhập tử số nhỏ hơn mẫu số");
}

}  // namespace quorvia::input
