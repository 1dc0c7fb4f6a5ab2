/*
 * Computes a numeric expression's text, first step and value, and lists the steps accepted as
 * answers. FirstStep carries out whichever operation comes first, and Value and DefaultStep build
 * on its result. Steps puts the forms of the first step in one row and the value in the next; its
 * first form has to equal DefaultStep, which the solution shows.
 */
#include "exercises/expressions/numeric/numeric_expression.h"

#include "exercises/expressions/expression_draw.h"

namespace quorvia {
namespace {

using enum Operation;

QString N(Whole number) { return QString::number(number); }

// In the order of the shape numbers, so that the first entry belongs to shape 1. The flags are
// true where the operation in that place is + or -, as in a ± b * c with true, false.
constexpr ShapeDraw kShapes[] = {
    {true, true, MakeSumExpression},
    {true, true, MakeSumChain},
    {false, false, MakeProductExpression},
    {false, false, MakeProductChain},
    {true, false, MakeTermThenProduct},
    {false, true, MakeProductThenTerm},
    {true, true, MakeSumWithBracket},
    {false, false, MakeProductWithBracketedProduct},
    {false, true, MakeProductWithBracketedSum},
    {true, false, MakeBracketedSumThenFactor},
};

// The forms of one step, the default first.
class StepForms {
 public:
  void InOrder(Whole left, Operation operation, Whole right) { InOrder(left, SignOf(operation), right); }
  void InOrder(Whole left, const QString& sign, Whole right) { forms_.push_back({N(left), sign, N(right)}); }
  void EitherOrder(Whole left, Operation operation, Whole right) { EitherOrder(left, SignOf(operation), right); }
  void EitherOrder(Whole left, const QString& sign, Whole right) {
    InOrder(left, sign, right);
    // Equal numbers would give the same form twice, as with 5 + 5.
    if (left != right) InOrder(right, sign, left);
  }
  // Terms and factors may change places; a difference and a quotient may not.
  void AsTheLawsAllow(Whole left, Operation operation, Whole right) {
    operation == Add || operation == Multiply ? EitherOrder(left, operation, right) : InOrder(left, operation, right);
  }
  const std::vector<QStringList>& Forms() const { return forms_; }

 private:
  std::vector<QStringList> forms_;
};

}  // namespace

NumericExpression NumericExpression::Of(const Problem& problem) {
  return StoredExpression<NumericExpression>(problem, std::size(kShapes));
}

void NumericExpression::Draw(RandomSource& random, Problem& problem) {
  DrawExpressionOfShape<NumericExpression>(random, problem, kShapes, 10);
}

QString NumericExpression::Text() const {
  const QString a = N(A), b = N(B), c = N(C), first = SignOf(First), second = SignOf(Second);
  if (!HasTwoOperations()) return QString("%1 %2 %3").arg(a, first, b);
  if (Shape >= 7 && Shape <= 9) return QString("%1 %2 (%3 %4 %5)").arg(a, first, b, second, c);
  if (Shape == 10) return QString("(%1 %2 %3) %4 %5").arg(a, first, b, second, c);
  return QString("%1 %2 %3 %4 %5").arg(a, first, b, second, c);
}

// For 6 x (4 + 3) this is 7, from the second operation; for (25 + 15) : 8 it is 40, from the
// first.
Whole NumericExpression::FirstStep() const { return BeginsWithSecond() ? Apply(Second, B, C) : Apply(First, A, B); }

Whole NumericExpression::Value() const {
  if (!HasTwoOperations()) return Apply(First, A, B);
  return BeginsWithSecond() ? Apply(First, A, FirstStep()) : Apply(Second, FirstStep(), C);
}

QStringList NumericExpression::DefaultStep() const {
  // The result takes the place of its own two numbers, so the order stays as written: 6 x (4 + 3)
  // leaves 6 x 7, not 7 x 6.
  if (BeginsWithSecond()) return {N(A), SignOf(First), N(FirstStep())};
  return {N(FirstStep()), SignOf(Second), N(C)};
}

SteppedRows NumericExpression::Steps() const {
  SteppedRows rows;
  // A single operation has no step between, so the value is the only row.
  if (!HasTwoOperations()) {
    rows.AddRow({{N(Value())}});
    return rows;
  }
  const Whole a = A, b = B, c = C;
  StepForms step;
  // Chains of one rank may be regrouped, so shapes 2 and 4 list their forms by hand. The
  // left-to-right form comes first in each branch.
  if (Shape == 2) {
    if (First == Add && Second == Add) {
      step.EitherOrder(a + b, Add, c);
      step.EitherOrder(a, Add, b + c);
      step.EitherOrder(a + c, Add, b);
    } else if (First == Add) {
      step.InOrder(a + b, Subtract, c);
      // The conditions keep differences from going below zero. 20 + 5 - 8 gives 25 - 8, then 20 -
      // 3 because 5 < 8, then 12 + 5 in either order.
      if (b < c) step.InOrder(a, Subtract, c - b);
      if (b >= c) step.EitherOrder(a, Add, b - c);
      if (a >= c) step.EitherOrder(a - c, Add, b);
    } else if (Second == Add) {
      step.EitherOrder(a - b, Add, c);
      if (b < c) step.EitherOrder(a, Add, c - b);
      // Adding c before taking b away needs no condition: 25 - 15 + 8 becomes 33 - 15.
      step.InOrder(a + c, Subtract, b);
      if (c < b) step.InOrder(a, Subtract, b - c);
    } else {
      step.InOrder(a - b, Subtract, c);
      step.InOrder(a, Subtract, b + c);
      step.InOrder(a - c, Subtract, b);
    }
  } else if (Shape == 4) {
    if (First == Multiply && Second == Multiply) {
      step.EitherOrder(a * b, Multiply, c);
      step.EitherOrder(a, Multiply, b * c);
      step.EitherOrder(a * c, Multiply, b);
    } else if (First == Multiply) {
      step.InOrder(a * b, Divide, c);
      // A quotient is formed ahead of its turn only where it is whole. 6 x 8 : 4 allows 6 x 2, but
      // not 6 : 4 as a factor.
      if (Divides(c, b)) step.EitherOrder(a, Multiply, b / c);
      if (Divides(c, a)) step.EitherOrder(a / c, Multiply, b);
    } else if (Second == Divide) {
      step.InOrder(a / b, Divide, c);
      if (Divides(c, a)) step.InOrder(a / c, Divide, b);
      // Dividing twice equals dividing by the product: 48 : 4 : 2 gives 12 : 2, 24 : 4 and 48 : 8.
      step.InOrder(a, Divide, b * c);
    } else {
      step.EitherOrder(a / b, Multiply, c);
      if (Divides(b, c)) step.EitherOrder(a, Multiply, c / b);
      step.InOrder(a * c, Divide, b);
    }
  } else if (BeginsWithSecond()) {
    // Brackets and precedence fix which operation goes first, so one pair remains, and it may be
    // swapped only for + and x.
    step.AsTheLawsAllow(a, First, FirstStep());
  } else {
    step.AsTheLawsAllow(FirstStep(), Second, c);
  }
  rows.AddRow(step.Forms());
  rows.AddRow({{N(Value())}});
  return rows;
}

}  // namespace quorvia
