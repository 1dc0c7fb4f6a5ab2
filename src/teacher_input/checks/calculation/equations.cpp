/*
 * Checks the known numbers of an equation, solves it for its unknown and stores both in the
 * Problem. Each known number must lie between 1 and kLargestKnown, and Solve relies on that: it
 * divides without a test for zero and takes a c of 0 as a sign that there are only two terms.
 */
#include "teacher_input/checks/calculation/equations.h"

namespace quorvia::input {
namespace {

constexpr Whole kLargestKnown = 1'000'000'000;

void RequireCondition(bool holds, const QString& condition) {
  Require(holds, "Dữ liệu không hợp lệ. Điều kiện: " + condition);
}

// Passes the difference through if it is not negative; `written` is the formula that the refusal
// shows.
Whole Difference(Whole difference, const QString& written) {
  RequireCondition(difference >= 0, written + " ≥ 0");
  return difference;
}

// c is 0 unless the equation has three terms.
Whole Solve(Unknown unknown, Whole a, Whole b, Whole c) {
  switch (unknown) {
    case Unknown::Term:
      // With three terms, a = 2, b = 3 and c = 10 give 5; with two, a = 2 and b = 10 give 8.
      return c != 0 ? Difference(c - b - a, "c - b - a") : Difference(b - a, "b - a");
    case Unknown::Minuend:
      return a + b;
    case Unknown::Subtrahend:
      return Difference(a - b, "a - b");
    case Unknown::Factor:
      // As both numbers are at least 1, an even division also means that b is no smaller than a.
      RequireCondition(b % a == 0, "b ≥ a và b chia hết cho a");
      return b / a;
    case Unknown::Dividend:
      // The digit test comes first to bound the product: one factor is at most 9999 and the other
      // at most 1000000000, so a * b stays below 10^13 when it is compared.
      Require(std::min(DigitCount(a), DigitCount(b)) <= 4 && a * b <= kLargestNumber,
              "Dữ liệu nhập lớn quá. Mời nhập lại!");
      return a * b;
    case Unknown::Divisor:
      // Leaves the switch for the division of a by b below: 12 and 3 give 4.
      break;
  }
  RequireCondition(a % b == 0, "a ≥ b và a chia hết cho b");
  return a / b;
}

}  // namespace

void CheckEquation(Unknown unknown, const Entries& entries, Problem& draft) {
  RequireFilled(entries, "Nhập thiếu dữ liệu. Điều kiện: a, b, c phải là số tự nhiên.");
  const bool has_three_terms = entries.size() == 3;
  const QString reason = QString("Nhập sai dữ liệu. %1 phải là số tự nhiên khác 0 và ≤ 1000000000")
                             .arg(has_three_terms ? "a, b, c" : "a, b");
  // Form and range are refused with the same reason, which names c only if there are three
  // entries.
  const auto known = [&](const QString& entry) {
    Require(IsNaturalNumber(entry), reason);
    return NaturalWithin(entry, 1, kLargestKnown, reason);
  };
  draft.Operand1 = known(entries[0]);
  draft.Operand2 = known(entries[1]);
  draft.Operand3 = has_three_terms ? known(entries[2]) : 0;
  draft.ResultValue = Solve(unknown, draft.Operand1, draft.Operand2, draft.Operand3);
  draft.EquationKind = static_cast<Whole>(unknown);
  // For the other unknowns QuestionType keeps its former value.
  if (unknown == Unknown::Term) draft.QuestionType = has_three_terms ? 2 : 1;
}

}  // namespace quorvia::input
