#pragma once

#include "core/problem.h"
#include "core/random.h"
#include "services/steps/stepped_rows.h"

namespace quorvia {

// An expression in the letters a, b and c whose values are given, worked as in class: the expression with the letters
// replaced by their values, then, with two operations, the expression after one of them, then the value.
struct LetterExpression {
  // The shapes, with ± for + or - and * for x or :: N ± a, a ± N, N * a, a * N, N ± a ± b, N * a * b, a ± b ± c,
  // a ± (b ± c), a * (b ± c).
  static constexpr Whole kNumberPlusLetter = 1, kLetterPlusNumber = 2, kNumberTimesLetter = 3, kLetterTimesNumber = 4,
                         kNumberPlusTwoLetters = 5, kNumberTimesTwoLetters = 6, kThreeLettersAdded = 7,
                         kLetterPlusBracket = 8, kLetterTimesBracket = 9;

  // N1, N2 and N3 are the numbers in written order, the letters' values among them.
  Whole Shape = kNumberPlusLetter;
  Whole N1 = 0;
  Whole N2 = 0;
  Whole N3 = 0;
  Operation First = Operation::Add;
  Operation Second = Operation::Add;

  static LetterExpression Of(const Problem& problem);
  // Draws the ranges, the operations and the numbers of the problem's shape.
  static void Draw(RandomSource& random, Problem& problem);

  bool HasTwoOperations() const { return Shape >= kNumberPlusTwoLetters; }
  bool HasBracket() const { return Shape >= kLetterPlusBracket; }
  // Whether the expression begins with a number, which the substitution prints rather than the pupil writing it.
  bool PrintsFirstNumber() const {
    return Shape == kNumberPlusLetter || Shape == kNumberTimesLetter || Shape == kNumberPlusTwoLetters ||
           Shape == kNumberTimesTwoLetters;
  }

  // As the task writes it, such as "a x (b + c)", and the values of its letters, such as "với a = 6, b = 4, c = 3".
  QString Text() const;
  QString LetterValues() const;
  // Whether a letter is given the value 1.
  bool HasLetterOfOne() const;
  // The expression with its letters replaced, as in "6 x (4 + 3)".
  QString Substituted() const;
  // The intermediate step as the solution shows it, such as "6 x 7"; and the value.
  QString Step() const;
  Whole Value() const;

  // The substitution in every order that the laws allow, then the step in every form, then the value.
  SteppedRows Steps() const;
};

}  // namespace quorvia
