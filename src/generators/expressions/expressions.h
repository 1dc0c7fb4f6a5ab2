#pragma once

#include <optional>

#include "generators/whole_range.h"

// The numbers of an expression with one or two operations, such that every step gives a whole number within the
// bounds. There are none when the bounds allow no such expression or an operation does not suit the shape.
namespace quorvia {

struct ExpressionRequest {
  WholeRange Numbers;  // the terms and every result
  WholeRange Factors;  // multipliers and divisors
  Operation First = Operation::Add;
  Operation Second = Operation::Add;
};

// In the order in which they are written; C is 0 when there is one operation.
struct ExpressionNumbers {
  Whole A = 0;
  Whole B = 0;
  Whole C = 0;
};

// Below, ± stands for + or -, and * for x or :.
using DrawnExpression = std::optional<ExpressionNumbers>;
DrawnExpression MakeSumExpression(RandomSource& random, const ExpressionRequest& request);            // a ± b
DrawnExpression MakeProductExpression(RandomSource& random, const ExpressionRequest& request);        // a * b
DrawnExpression MakeSumWithBracket(RandomSource& random, const ExpressionRequest& request);           // a ± (b ± c)
DrawnExpression MakeSumChain(RandomSource& random, const ExpressionRequest& request);                 // a ± b ± c
DrawnExpression MakeTermThenProduct(RandomSource& random, const ExpressionRequest& request);          // a ± b * c
DrawnExpression MakeProductThenTerm(RandomSource& random, const ExpressionRequest& request);          // a * b ± c
DrawnExpression MakeProductChain(RandomSource& random, const ExpressionRequest& request);             // a * b * c
DrawnExpression MakeProductWithBracketedSum(RandomSource& random, const ExpressionRequest& request);  // a * (b ± c)
// a * (b ± c) as a teacher's panel draws it, each range bounding its own numbers: b, c and b ± c are Numbers, and a
// (x) or the quotient (:) is one of the Factors.
DrawnExpression MakeFactorOfBracketedTerms(RandomSource& random, const ExpressionRequest& request);
DrawnExpression MakeBracketedSumThenFactor(RandomSource& random, const ExpressionRequest& request);  // (a ± b) * c
DrawnExpression MakeProductWithBracketedProduct(RandomSource& random, const ExpressionRequest& request);  // a * (b * c)

}  // namespace quorvia
