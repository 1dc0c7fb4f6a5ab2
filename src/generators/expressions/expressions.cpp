/*
 * Draws the numbers of expressions with one or two operations. Each Make function hands Draw a
 * method of Shapes, the grouping of its steps and the signs it accepts. Draw builds a new Shapes
 * for every attempt, and the method draws number after number, each within bounds that the earlier
 * ones leave. A first pass also demands that Teaches approves the numbers; if it finds none, a
 * second pass drops that demand.
 */
#include "generators/expressions/expressions.h"

#include "generators/attempt.h"

namespace quorvia {
namespace {

using enum Operation;

enum class Signs { PlusMinus, TimesDivide, None };

// Signs::None accepts any operation, which lets shapes with one operation ignore request.Second.
// Otherwise two truth values are compared: TimesDivide with Multiply is false == false, so it
// suits.
bool Suits(Signs signs, Operation operation) {
  return signs == Signs::None || (signs == Signs::PlusMinus) == (operation == Add || operation == Subtract);
}

// One try at each shape. Lower bounds are at least 1 here.
class Shapes {
 public:
  Shapes(DrawAttempt& attempt, const ExpressionRequest& request)
      : draw_(attempt),
        numbers_(request.Numbers.WithoutZero()),
        factors_(request.Factors.WithoutZero()),
        low_(numbers_.Low),
        high_(numbers_.High),
        first_(request.First),
        second_(request.Second) {}

  ExpressionNumbers Sum() { return Terms(first_, numbers_); }

  ExpressionNumbers Product() {
    const Whole b = draw_.From(factors_);
    return {LeftOperand(first_, b), b};
  }

  ExpressionNumbers SumWithBracket() {
    if (first_ == Add && second_ == Add) return ThreeAddends();
    if (first_ == Add) {
      // The bracket is drawn first and a takes the room left above it: with numbers 1 to 20, 15 -
      // 6 = 9 leaves a at most 11.
      const auto [b, c, none] = Terms(Subtract, {low_, high_ - low_});
      return {draw_.Between(low_, high_ - (b - c)), b, c};
    }
    const auto [b, c, none] = Terms(second_, numbers_);
    // Starting a at the value of the bracket keeps the difference from falling below 0: for a - (8
    // + 5), a is at least 13.
    return {draw_.Between(Apply(second_, b, c), high_), b, c};
  }

  ExpressionNumbers SumChain() {
    if (first_ == Add && second_ == Add) return ThreeAddends();
    if (first_ == Add) {
      const auto [a, b, none] = Terms(Add, numbers_);
      return {a, b, draw_.Between(low_, a + b)};
    }
    if (second_ == Add) {
      const auto [a, b, none] = Terms(Subtract, {low_, high_ - low_});
      return {a, b, draw_.Between(low_, high_ - (a - b))};
    }
    // Both subtractions need room for a subtrahend of at least low_. With low_ 10, a = 35 allows b
    // up to 25; b = 20 then leaves 15, so c lies between 10 and 15.
    const Whole a = draw_.Between(2 * low_, high_);
    const Whole b = draw_.Between(low_, a - low_);
    return {a, b, draw_.Between(low_, a - b)};
  }

  ExpressionNumbers TermThenProduct() {
    const Whole c = first_ == Add && second_ == Multiply ? 9 : draw_.From(factors_);
    const Whole least = first_ == Add && second_ == Divide ? low_ : 1;
    // Before an addition the product or dividend stops one short of high_, so that something is
    // left for a. With numbers 1 to 100 and c = 9, a cofactor of 7 gives b = 7 for a product of
    // 63, or b = 63 for a quotient of 7.
    const Whole cofactor = draw_.Cofactor(c, {least, first_ == Add ? high_ - 1 : high_});
    const Whole b = second_ == Multiply ? cofactor : cofactor * c;
    const Whole value = Apply(second_, b, c);
    return {first_ == Add ? draw_.Between(low_, high_ - value) : draw_.Between(value, high_), b, c};
  }

  ExpressionNumbers ProductThenTerm() {
    const Whole b = draw_.From(factors_);
    // An addition must leave at least low_ for c. With numbers 1 to 100 and b = 8, a is at most 99
    // / 8 = 12; 12 x 8 = 96 then leaves c up to 4, while a subtraction allows c up to 96.
    const Whole most = second_ == Add ? high_ - low_ : high_;
    if (first_ == Multiply) {
      const Whole a = draw_.Between(low_, most / b);
      return {a, b, draw_.Between(low_, second_ == Add ? high_ - a * b : a * b)};
    }
    const Whole quotient = draw_.Cofactor(b, {second_ == Add ? low_ : 1, most});
    return {quotient * b, b, second_ == Add ? draw_.Between(low_, high_ - quotient) : draw_.Between(1, quotient)};
  }

  ExpressionNumbers ProductChain() {
    const Whole c = draw_.From(factors_);
    if (first_ == Multiply) {
      const Whole b = draw_.From(factors_.UpTo(high_ / c));
      // For a x b : c, a itself is made a multiple of c, and the product a x b is one of the
      // numbers: c = 4, b = 3 and cofactor 5 give 20 x 3 : 4 = 15.
      return {second_ == Multiply ? draw_.Between(low_, high_ / (b * c)) : c * draw_.Cofactor(b * c, numbers_), b, c};
    }
    // Division chains are built from the end so that no step leaves a remainder. With high_ 100, c
    // = 4 and smaller = 6, a second division needs a first quotient of 24, and b = 3 gives 72 : 3
    // : 4. A multiplication takes 6 as the first quotient, 18 : 3 x 4, whose result 24 is also
    // within high_.
    const Whole smaller = draw_.Between(low_, high_ / c);
    const Whole first_quotient = second_ == Divide ? smaller * c : smaller;
    const Whole b = draw_.From(factors_.UpTo(high_ / first_quotient));
    return {first_quotient * b, b, c};
  }

  ExpressionNumbers ProductWithBracketedSum() {
    const auto [least, most] = factors_;
    const Whole b = second_ == Add ? draw_.Between(least, most - least) : draw_.Between(2 * least, most);
    // A bracket of 0 may be multiplied but not divided by, so c stays below b in a division.
    const Whole largest_subtrahend = first_ == Divide ? b - 1 : b;
    const Whole c = draw_.Between(least, second_ == Add ? most - b : largest_subtrahend);
    const Whole bracket = Apply(second_, b, c);
    // With a bracket of 0 no cofactor can be worked out, and any number will do for a. Only the
    // second pass of Draw lets such an expression through, since Teaches rejects it.
    return {bracket == 0 ? draw_.From(numbers_) : LeftOperand(first_, bracket), b, c};
  }

  // The terms of the bracket and their sum or difference are numbers; the factor a, or the quotient, is a factor.
  ExpressionNumbers FactorOfBracketedTerms() {
    // The bracket stays between low_ and high_, so it is never 0 as a divisor. With numbers 10 to
    // 50, b = 30 allows c up to 20. The dividend has no such bound: 30 - 12 = 18 and factor 7 give
    // 126.
    const Whole b = draw_.Between(second_ == Add ? low_ : 2 * low_, second_ == Add ? high_ - low_ : high_);
    const Whole c = draw_.Between(low_, second_ == Add ? high_ - b : b - low_);
    const Whole factor = draw_.From(factors_);
    return {first_ == Multiply ? factor : factor * Apply(second_, b, c), b, c};
  }

  ExpressionNumbers BracketedSumThenFactor() {
    const Whole c = draw_.From(factors_);
    if (second_ == Multiply) {
      // The bounds are divided by c so that the product, not the terms, fits the numbers: 10 to
      // 100 with c = 4 gives terms from 3 to 25, and a sum of at most 25.
      const auto [a, b, none] = Terms(first_, {DivideRoundingUp(low_, c), high_ / c});
      return {a, b, c};
    }
    // The bracket is fixed first, as a multiple of c, and then taken apart. For c = 6 and a
    // bracket of 42, a = 15 gives (15 + 27) : 6, and a = 50 gives (50 - 8) : 6.
    const Whole bracket = LeftOperand(Divide, c);
    if (first_ == Add) {
      const Whole a = draw_.Between(low_, bracket - low_);
      return {a, bracket - a, c};
    }
    const Whole a = draw_.Between(bracket + 1, high_);
    return {a, a - bracket, c};
  }

  ExpressionNumbers ProductWithBracketedProduct() {
    const Whole factor = draw_.From(factors_);
    const Whole cofactor = draw_.Cofactor(factor, factors_);
    // The product of the two is itself one of the factors. From 3 and 4 the bracket becomes 3 x 4
    // = 12, or 12 : 3 = 4, and a is drawn to suit that value.
    if (second_ == Multiply) return {LeftOperand(first_, factor * cofactor), factor, cofactor};
    return {LeftOperand(first_, cofactor), factor * cofactor, factor};
  }

 private:
  // Two numbers of `range` whose sum stays within it, or whose difference is not negative.
  ExpressionNumbers Terms(Operation operation, WholeRange range) {
    // The first addend leaves at least range.Low for the second: in 10 to 50, a is at most 40, and
    // a = 35 allows b up to 15. C stays 0, which callers unpack as `none`.
    const Whole a = draw_.Between(range.Low, operation == Add ? range.High - range.Low : range.High);
    return {a, draw_.Between(range.Low, operation == Add ? range.High - a : a)};
  }

  // Serves the chain and the bracket alike, as grouping does not change a sum. The first two
  // together stop at high_ - low_, which leaves room for the third.
  ExpressionNumbers ThreeAddends() {
    const auto [a, b, none] = Terms(Add, {low_, high_ - low_});
    return {a, b, draw_.Between(low_, high_ - a - b)};
  }

  // What to multiply or divide by `right` so that the product, or the dividend, is one of the numbers.
  Whole LeftOperand(Operation operation, Whole right) {
    const Whole cofactor = draw_.Cofactor(right, numbers_);
    return operation == Multiply ? cofactor : cofactor * right;
  }

  DrawAttempt& draw_;
  // The constructor reads numbers_ to set low_ and high_, and members are initialised in the order
  // declared here, so the ranges must stay above them.
  WholeRange numbers_;
  WholeRange factors_;
  Whole low_;
  Whole high_;
  Operation first_;
  Operation second_;
};

// How the numbers of a shape are grouped: a * b; a * b * c, worked by the order of the operations; a * (b * c);
// (a * b) * c.
enum class Grouping { One, InOrder, BracketLast, BracketFirst };

// A step teaches something unless it multiplies by 1, divides by 1 or a number by itself, or takes a number from
// itself.
bool StepTeaches(Whole left, Operation operation, Whole right) {
  switch (operation) {
    case Multiply:
      return left != 1 && right != 1;
    case Divide:
      return right != 1 && left != right;
    case Subtract:
      return left != right;
    case Add:
      return true;
  }
  return true;
}

// True when the second operation goes before the first, as in a + b x c. Operations of equal rank
// are worked from the left.
bool WorksOutFirst(Operation first, Operation second) {
  return (first == Add || first == Subtract) && (second == Multiply || second == Divide);
}

// Whether every step of the expression teaches something and no bracket comes to 0 or 1.
bool Teaches(const ExpressionNumbers& n, Grouping grouping, Operation first, Operation second) {
  // Only written brackets are held to this. In a chain, 5 - 4 + 3 passes although its first step
  // gives 1.
  const auto bracket_teaches = [](Whole value) { return value != 0 && value != 1; };
  switch (grouping) {
    case Grouping::One:
      return StepTeaches(n.A, first, n.B);
    case Grouping::BracketLast:
      return StepTeaches(n.B, second, n.C) && bracket_teaches(Apply(second, n.B, n.C)) &&
             StepTeaches(n.A, first, Apply(second, n.B, n.C));
    case Grouping::BracketFirst:
      return StepTeaches(n.A, first, n.B) && bracket_teaches(Apply(first, n.A, n.B)) &&
             StepTeaches(Apply(first, n.A, n.B), second, n.C);
    case Grouping::InOrder:
      if (WorksOutFirst(first, second)) {
        return StepTeaches(n.B, second, n.C) && StepTeaches(n.A, first, Apply(second, n.B, n.C));
      }
      return StepTeaches(n.A, first, n.B) && StepTeaches(Apply(first, n.A, n.B), second, n.C);
  }
  return true;
}

// The first draw that teaches something; where the bounds allow none, as a teacher may set them, the first sound one.
DrawnExpression Draw(RandomSource& random, const ExpressionRequest& request, ExpressionNumbers (Shapes::*shape)(),
                     Grouping grouping, Signs first, Signs second = Signs::None) {
  if (!Suits(first, request.First) || !Suits(second, request.Second)) return std::nullopt;
  const auto make = [&](bool teaching) {
    return FirstSoundAttempt(random, [&](DrawAttempt& attempt) {
      const ExpressionNumbers numbers = (Shapes(attempt, request).*shape)();
      // Spoiled attempts are not judged, because Teaches would calculate with numbers that need
      // not fit together.
      if (teaching && !attempt.Spoiled()) attempt.Require(Teaches(numbers, grouping, request.First, request.Second));
      return numbers;
    });
  };
  const DrawnExpression teaching = make(true);
  // With factors 1 to 1, every simple product multiplies by 1, so the first pass yields nothing
  // and the second may give 7 x 1.
  return teaching ? teaching : make(false);
}

}  // namespace

DrawnExpression MakeSumExpression(RandomSource& random, const ExpressionRequest& request) {
  return Draw(random, request, &Shapes::Sum, Grouping::One, Signs::PlusMinus);
}

DrawnExpression MakeProductExpression(RandomSource& random, const ExpressionRequest& request) {
  return Draw(random, request, &Shapes::Product, Grouping::One, Signs::TimesDivide);
}

DrawnExpression MakeSumWithBracket(RandomSource& random, const ExpressionRequest& request) {
  return Draw(random, request, &Shapes::SumWithBracket, Grouping::BracketLast, Signs::PlusMinus, Signs::PlusMinus);
}

DrawnExpression MakeSumChain(RandomSource& random, const ExpressionRequest& request) {
  return Draw(random, request, &Shapes::SumChain, Grouping::InOrder, Signs::PlusMinus, Signs::PlusMinus);
}

DrawnExpression MakeTermThenProduct(RandomSource& random, const ExpressionRequest& request) {
  return Draw(random, request, &Shapes::TermThenProduct, Grouping::InOrder, Signs::PlusMinus, Signs::TimesDivide);
}

// The first operation already ranks higher here, so InOrder checks a * b and then the step with c.
DrawnExpression MakeProductThenTerm(RandomSource& random, const ExpressionRequest& request) {
  return Draw(random, request, &Shapes::ProductThenTerm, Grouping::InOrder, Signs::TimesDivide, Signs::PlusMinus);
}

DrawnExpression MakeProductChain(RandomSource& random, const ExpressionRequest& request) {
  return Draw(random, request, &Shapes::ProductChain, Grouping::InOrder, Signs::TimesDivide, Signs::TimesDivide);
}

DrawnExpression MakeProductWithBracketedSum(RandomSource& random, const ExpressionRequest& request) {
  return Draw(random, request, &Shapes::ProductWithBracketedSum, Grouping::BracketLast, Signs::TimesDivide,
              Signs::PlusMinus);
}

DrawnExpression MakeFactorOfBracketedTerms(RandomSource& random, const ExpressionRequest& request) {
  return Draw(random, request, &Shapes::FactorOfBracketedTerms, Grouping::BracketLast, Signs::TimesDivide,
              Signs::PlusMinus);
}

// The one shape whose bracket comes first: Teaches judges a ± b as the bracket and then its step
// with c.
DrawnExpression MakeBracketedSumThenFactor(RandomSource& random, const ExpressionRequest& request) {
  return Draw(random, request, &Shapes::BracketedSumThenFactor, Grouping::BracketFirst, Signs::PlusMinus,
              Signs::TimesDivide);
}

DrawnExpression MakeProductWithBracketedProduct(RandomSource& random, const ExpressionRequest& request) {
  return Draw(random, request, &Shapes::ProductWithBracketedProduct, Grouping::BracketLast, Signs::TimesDivide,
              Signs::TimesDivide);
}

}  // namespace quorvia
