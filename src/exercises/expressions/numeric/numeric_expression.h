#pragma once

#include "core/problem.h"
#include "core/random.h"
#include "services/steps/stepped_rows.h"

namespace quorvia {

// An expression of two or three whole numbers, worked as in class: first the expression as it stands after its first
// operation, then its value.
struct NumericExpression {
  // 1 a ± b, 2 a ± b ± c, 3 a * b, 4 a * b * c, 5 a ± b * c, 6 a * b ± c, 7 a ± (b ± c), 8 a * (b * c), 9 a * (b ± c),
  // 10 (a ± b) * c, where ± is + or - and * is x or :.
  Whole Shape = 1;
  Whole A = 0;
  Whole B = 0;
  Whole C = 0;
  Operation First = Operation::Add;
  Operation Second = Operation::Add;

  static NumericExpression Of(const Problem& problem);
  // Draws the ranges, the operations and the numbers of the problem's shape.
  static void Draw(RandomSource& random, Problem& problem);

  bool HasTwoOperations() const { return Shape != 1 && Shape != 3; }
  // Whether the operation in brackets, or the one that the order of operations puts first, is the second.
  bool BeginsWithSecond() const { return Shape == 5 || (Shape >= 7 && Shape <= 9); }
  // As it is written, such as "(25 + 15) : 8".
  QString Text() const;
  // The value of the first operation, and of the whole.
  Whole FirstStep() const;
  Whole Value() const;
  // The step, as the solution shows it: the two numbers and the sign that remain.
  QStringList DefaultStep() const;

  // The first step in every form that the order of operations and the laws allow, then the value.
  SteppedRows Steps() const;
};

}  // namespace quorvia
