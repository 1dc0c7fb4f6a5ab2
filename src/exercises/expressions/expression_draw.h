#pragma once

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

}  // namespace quorvia
