#pragma once

#include <array>
#include <optional>

#include "core/arithmetic.h"
#include "core/problem.h"
#include "teacher_input/checks/entries.h"

// Expressions of two or three numbers, for the window that works them out in steps.
namespace quorvia::input {

struct ExpressionEntries {
  Whole Shape = 1;  // as the window numbers them, 1 to 10
  Entries Ranges;   // lower and upper bound of the numbers that are added, then of those that are multiplied
  Entries Terms;    // X, the first sign, Y and, outside shapes 1 and 3, the second sign and Z
};

// Writes the numbers in writing order, the operations, the shape and the ranges. Every step of the expression must
// give a whole number of seven digits at most.
void CheckNumericExpression(const ExpressionEntries& entries, Problem& draft);

// The operation that a sign box names: "+", "-", "x" or ":"; none for any other text.
std::optional<Operation> ExpressionSign(const QString& entry);

// Shared by the checks of expressions in numbers and in letters.
// Every step and value of an expression has at most seven digits.
inline constexpr Whole kLargestExpressionValue = 9'999'999;
// Writes an expression of a shape (or form), its three numbers and its one or two signs into the problem.
inline void WriteExpression(Problem& problem, Whole shape, const std::array<Whole, 3>& numbers, Operation first,
                            std::optional<Operation> second) {
  problem.ProblemKind = shape;
  problem.ResultValue = numbers[0];
  problem.Operand1 = numbers[1];
  problem.Operand2 = numbers[2];
  problem.FirstOperationCode = static_cast<Whole>(first);
  problem.SecondOperationCode = second ? static_cast<Whole>(*second) : 0;
}
// A sum or product that no number of the windows could hold is refused with `overflow`.
inline Whole HeldWithin(Whole value, const char* overflow) {
  Require(value <= kLargestNumber, overflow);
  return value;
}
inline constexpr auto kFirstSignWrong = "Dấu thứ nhất của phép toán sai hoặc không khớp với dạng toán đã chọn!";
inline constexpr auto kSecondSignWrong = "Dấu thứ hai của phép toán sai hoặc không khớp với dạng toán đã chọn!";
inline bool Adds(std::optional<Operation> sign) { return sign == Operation::Add || sign == Operation::Subtract; }
inline bool Multiplies(std::optional<Operation> sign) {
  return sign == Operation::Multiply || sign == Operation::Divide;
}

}  // namespace quorvia::input
