/*
 * Reads two mixed numbers from six entries, three for each, and stores their parts in the draft
 * unconverted. Each number is read and tested alone first; the lower bounds of both are tested
 * together afterwards, before anything is written.
 */
#include "teacher_input/checks/fractions/mixed_comparison.h"

namespace quorvia::input {
namespace {

struct Mixed {
  Whole WholePart;
  Whole Numerator;
  Whole Denominator;
};

// The first number's terms may have five digits, the second's three.
Mixed ReadMixed(const Entries& entries, int first, int most_digits) {
  // The offset of the first entry gives the number's position: 0 gives 1, and 3 gives 2.
  const QString number = QString::number(first / 3 + 1);
  const auto term = [&](int index, const QString& name) {
    const QString& entry = entries[first + index];
    // Called for its test alone; the dereference below relies on it.
    Natural(entry);
    Require(entry.size() <= most_digits,
            QString("%1 của phân số %2 không được vượt quá %3 chữ số").arg(name, number).arg(most_digits));
    return *DigitsNumber(entry);
  };
  // Braces evaluate from left to right, so a fault in the whole part is reported first.
  const Mixed mixed{term(0, "Phần hỗn số"), term(1, "Tử số"), term(2, "Mẫu số")};
  // 0 over 0 gets past this test and is stopped by the caller's lower bound for denominators.
  Require(mixed.Numerator <= mixed.Denominator,
          QString("Số thứ %1: tử số không được lớn hơn mẫu số").arg(first == 0 ? "nhất" : "hai"));
  return mixed;
}

}  // namespace

void CheckMixedNumbersToCompare(const Entries& entries, Problem& draft) {
  const Mixed first = ReadMixed(entries, 0, 5);
  const Mixed second = ReadMixed(entries, 3, 3);
  Require(first.WholePart >= 1 && second.WholePart >= 1, "Phần hỗn số phải ≥ 1");
  Require(first.Denominator >= 1 && second.Denominator >= 1, "Phần mẫu số phải ≥ 1");
  draft.Operand1 = first.WholePart;
  draft.Fraction1Numerator = first.Numerator;
  draft.Fraction1Denominator = first.Denominator;
  draft.Operand2 = second.WholePart;
  draft.Fraction2Numerator = second.Numerator;
  draft.Fraction2Denominator = second.Denominator;
}

}  // namespace quorvia::input
