#pragma once

#include <algorithm>
#include <cstddef>

#include "core/arithmetic.h"
#include "core/problem.h"
#include "core/random.h"
#include "generators/expressions/expressions.h"

// What the expressions of numbers and of letters share in drawing their problems.
namespace quorvia {

using ExpressionGenerator = DrawnExpression (*)(RandomSource&, const ExpressionRequest&);

// How the numbers of one shape are drawn.
struct ShapeDraw {
  bool FirstAdds;   // the first operation is + or -, else x or :
  bool SecondAdds;  // likewise the second
  ExpressionGenerator Make;
};

// The operation that a problem stores as a code, the nearest one for a code out of range.
inline Operation OperationOfCode(Whole code) { return static_cast<Operation>(std::clamp<Whole>(code, 0, 3)); }

// Draws the ranges, the operations and the numbers of a shape into the problem: its first number, its second and,
// with two operations, its third. Factors have one digit or two, two-digit ones from `least_two_digit_factor`.
void DrawExpression(RandomSource& random, Problem& problem, const ShapeDraw& draw, bool has_two_operations,
                    Whole least_two_digit_factor);

// The same for the problem's shape, one of those in `shapes` (ProblemKind, the nearest for one out of range).
template <typename Expression, std::size_t Shapes>
void DrawExpressionOfShape(RandomSource& random, Problem& problem, const ShapeDraw (&shapes)[Shapes],
                           Whole least_two_digit_factor) {
  const Expression expression{.Shape = std::clamp<Whole>(problem.ProblemKind, 1, Shapes)};
  DrawExpression(random, problem, shapes[expression.Shape - 1], expression.HasTwoOperations(), least_two_digit_factor);
}

// An expression as DrawExpression stores it: its shape, out of `shapes`, its numbers in written order and its two
// operations.
template <typename Expression>
Expression StoredExpression(const Problem& problem, Whole shapes) {
  return {std::clamp<Whole>(problem.ProblemKind, 1, shapes),
          problem.ResultValue,
          problem.Operand1,
          problem.Operand2,
          OperationOfCode(problem.FirstOperationCode),
          OperationOfCode(problem.SecondOperationCode)};
}

}  // namespace quorvia
