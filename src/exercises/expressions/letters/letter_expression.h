#pragma once

#include "core/problem.h"
#include "core/random.h"
#include "services/steps/stepped_rows.h"

namespace quorvia {

// An expression in the letters a, b and c whose values are given, worked as in class: the expression with the letters
// replaced by their values, then, with two operations, the expression after one of them, then the value.
struct LetterExpression {
  // By shape, with ± for + or - and * for x or :: 1 N ± a, 2 a ± N, 3 N * a, 4 a * N, 5 N ± a ± b, 6 N * a * b,
  // 7 a ± b ± c, 8 a ± (b ± c), 9 a * (b ± c). N1, N2 and N3 are the numbers in written order, the letters' values
  // among them.
  Whole Shape = 1;
  Whole N1 = 0;
  Whole N2 = 0;
  Whole N3 = 0;
  Operation First = Operation::Add;
  Operation Second = Operation::Add;

  static LetterExpression Of(const Problem& problem);
  // Draws the ranges, the operations and the numbers of the problem's shape.
  static void Draw(RandomSource& random, Problem& problem);

  bool HasTwoOperations() const { return Shape >= 5; }
  bool HasBracket() const { return Shape >= 8; }
  // Whether the first number of the substitution is printed rather than written by the pupil.
  bool PrintsFirstNumber() const { return Shape == 1 || Shape == 3 || Shape == 5 || Shape == 6; }

  // As the task writes it, such as "a x (b + c)", and the values of its letters, such as "với a = 6, b = 4, c = 3".
  QString Text() const;
  QString LetterValues() const;
  // The expression with its letters replaced, as in "6 x (4 + 3)".
  QString Substituted() const;
  // The intermediate step as the solution shows it, such as "6 x 7"; and the value.
  QString Step() const;
  Whole Value() const;

  // The substitution in every order that the laws allow, then the step in every form, then the value.
  SteppedRows Steps() const;
};

}  // namespace quorvia
