/*
 * Checks fractions that are to be rewritten, and stores each as a numerator and a denominator. For
 * mixed numbers the range is checked first, and its result is handed to the check of the entries,
 * which bounds every part by it. The draft is written only after all tests of a row have passed.
 */
#include "teacher_input/checks/fractions/fraction_forms.h"

namespace quorvia::input {
namespace {

constexpr int kMostDigits = 5;
constexpr int kMostWholePartDigits = 3;

// A natural number of up to `most_digits` digits; `name` says which one is too long.
Whole NaturalOfAtMost(const QString& entry, int most_digits, const QString& name) {
  const Whole number = Natural(entry);
  // The length is that of the typed text, so leading zeros count as digits too.
  Require(entry.size() <= most_digits, QString("%1 không được vượt quá %2 chữ số").arg(name).arg(most_digits));
  return number;
}

}  // namespace

void CheckCommonDenominatorPair(const Entries& entries, Problem& draft) {
  RequireFilled(entries, "Bạn chưa nhập đủ dữ liệu!");
  std::array<Whole, 4> terms{};
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const std::optional<Whole> term = DigitsNumber(entries[static_cast<qsizetype>(i)]);
    Require(term && *term >= 1, "Các giá trị tử, mẫu phải ≥ 1!");
    terms[i] = *term;
  }
  // Only a numerator equal to its own denominator is refused; 7/3 passes.
  Require(terms[0] != terms[1] && terms[2] != terms[3], "Không cho phép nhập phân số =1!");
  draft.Fraction1Numerator = terms[0];
  draft.Fraction1Denominator = terms[1];
  draft.Fraction2Numerator = terms[2];
  draft.Fraction2Denominator = terms[3];
}

Whole CheckMixedNumberRange(const QString& range, bool draws) {
  Require(!range.isEmpty(), "Bạn chưa nhập phạm vi số!");
  const Whole number = NaturalOfAtMost(range, kMostDigits, "Phạm vi số");
  Require(!draws || number >= 3, "Phạm vi số phải ≥ 3");
  return number;
}

void CheckMixedNumber(Whole range, const Entries& entries, Problem& draft) {
  // The number of entries tells the two forms apart: three start with a whole part, otherwise the
  // numerator comes first.
  const bool is_mixed = entries.size() == 3;
  const QString& numerator_entry = entries[is_mixed ? 1 : 0];
  const Whole numerator = NaturalOfAtMost(numerator_entry, kMostDigits, "Tử số của phân số");
  const Whole denominator = NaturalOfAtMost(entries[is_mixed ? 2 : 1], kMostDigits, "Mẫu số của phân số");
  Whole whole_part = 0;
  if (is_mixed) {
    whole_part = NaturalOfAtMost(entries[0], kMostWholePartDigits, "Phần hỗn số");
    // Equality is allowed, so 2 4/4 passes.
    Require(numerator <= denominator, "Tử số không được lớn hơn mẫu số");
    Require(whole_part <= range, "Phần hỗn số phải nằm trong phạm vi số đã nhập ở trên");
    Require(whole_part >= 1, "Phần hỗn số phải ≥ 1");
  } else {
    Require(numerator >= denominator, "Tử số phải lớn hơn mẫu số");
  }
  Require(numerator <= range, "Tử số phải nằm trong phạm vi số đã nhập ở trên");
  Require(denominator <= range, "Mẫu số phải nằm trong phạm vi số đã nhập ở trên");
  Require(numerator >= 1, "Tử số phải ≥ 1");
  Require(denominator >= 1, "Mẫu số phải ≥ 1");
  // 2 3/4 becomes 2 × 4 + 3 = 11 over 4. The range limits the typed parts and not this numerator,
  // so 11 may exceed it. For a plain fraction the whole part is 0 and the numerator stays as
  // typed.
  draft.FractionNumerator = whole_part * denominator + numerator;
  draft.FractionDenominator = denominator;
}

}  // namespace quorvia::input
