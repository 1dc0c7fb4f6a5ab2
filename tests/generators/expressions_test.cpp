/*
 * Draws many random expressions and number triples and checks them against conditions stated here,
 * apart from the generators. Two tables drive the tests: kShapes pairs a generator of expressions
 * with its operations and the order of its steps, and kProperties pairs a generator of numbers
 * with the condition they must meet. Each test walks its table and hands a lambda to
 * SweepDirectly, which repeats it until a draw fails; a failed expectation in one row does not
 * keep the next rows from being swept. Requests with an empty range must give no result.
 */
#include "generators/expressions/expressions.h"

#include <algorithm>

#include "generators/direct_sweep.h"
#include "generators/expressions/operation_properties.h"

namespace quorvia {
namespace {

using enum Operation;

// The order decides what the intermediate result is: b x c in a + b x c, but a x b in a x b + c.
enum class Order { OneStep, LeftFirst, RightFirst };

struct Shape {
  const char* Name;
  DrawnExpression (*Make)(RandomSource&, const ExpressionRequest&);
  Operation First;  // Add stands for Subtract too, and Multiply for Divide
  Operation Second;
  Order Steps;
};

constexpr Shape kShapes[]{
    {"a + b", MakeSumExpression, Add, Add, Order::OneStep},
    {"a x b", MakeProductExpression, Multiply, Add, Order::OneStep},
    {"a + (b + c)", MakeSumWithBracket, Add, Add, Order::RightFirst},
    {"a + b + c", MakeSumChain, Add, Add, Order::LeftFirst},
    {"a + b x c", MakeTermThenProduct, Add, Multiply, Order::RightFirst},
    {"a x b + c", MakeProductThenTerm, Multiply, Add, Order::LeftFirst},
    {"a x b x c", MakeProductChain, Multiply, Multiply, Order::LeftFirst},
    {"a x (b + c)", MakeProductWithBracketedSum, Multiply, Add, Order::RightFirst},
    {"(a + b) x c", MakeBracketedSumThenFactor, Add, Multiply, Order::LeftFirst},
    {"a x (b x c)", MakeProductWithBracketedProduct, Multiply, Multiply, Order::RightFirst},
};

// Adds 0 or 1 to the number of the operation, so it relies on Subtract coming right after Add in
// the enumeration, and Divide right after Multiply.
Operation OrItsInverse(RandomSource& random, Operation operation) {
  return static_cast<Operation>(static_cast<int>(operation) + random.RandomBetween(0, 1));
}

Whole CheckedStep(Operation operation, Whole a, Whole b, Whole high) {
  // The test for b > 0 comes before the remainder, so a divisor of 0 never reaches a % b. Dividing
  // 12 by 4 is exact, 7 by 2 is not.
  const bool exact = operation != Divide || (b > 0 && a % b == 0);
  // A step that cannot be done gives -1, which lies below the range, so a second step that takes
  // it fails as well.
  const Whole result = exact ? Apply(operation, a, b) : -1;
  EXPECT_TRUE(exact && Within(a, 0, high) && Within(b, 0, high) && Within(result, 0, high))
      << a << SignOf(operation) << b << " within " << high;
  return result;
}

TEST(Expressions, EveryStepIsWholeAndWithinTheBounds) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.Name);
    SweepDirectly([&](RandomSource& random) {
      // The bound is between 99 and 999'999, and it holds for the numbers and for the result of
      // each step.
      const Whole high = LargestNDigitNumber(random.RandomBetween(2, 6));
      const Operation first = OrItsInverse(random, shape.First);
      const Operation second = OrItsInverse(random, shape.Second);
      const auto [a, b, c] = shape.Make(random, {{10, high}, {1, random.RandomItem({9, 99})}, first, second}).value();
      if (shape.Steps == Order::OneStep) CheckedStep(first, a, b, high);
      // The inner call runs first and passes its result on: for a x b + c with 4, 5 and 3 it
      // checks 4 x 5 = 20, and the outer call checks 20 + 3.
      if (shape.Steps == Order::LeftFirst) CheckedStep(second, CheckedStep(first, a, b, high), c, high);
      if (shape.Steps == Order::RightFirst) CheckedStep(first, a, CheckedStep(second, b, c, high), high);
    });
  }
}

TEST(Expressions, ThereAreNoneForImpossibleRequests) {
  RandomSource random(1);
  EXPECT_FALSE(MakeSumExpression(random, {{10, 99}, {1, 9}, Multiply}));
  for (const Shape& shape : kShapes) {
    // No number lies between 50 and 0, so a generator must report that it has none and not return
    // a number from outside the range.
    EXPECT_FALSE(shape.Make(random, {{50, 0}, {0, 0}, shape.First, shape.Second})) << shape.Name;
  }
}

constexpr Whole kNineDigits = 999'999'999;

using N = const PropertyNumbers&;

// The pair that the arrangement names, then the third number.
std::array<Whole, 3> PairFirst(N n) {
  if (n.Arrangement == RoundPair::FirstAndSecond) return {n.P, n.Q, n.R};
  // Whatever is neither of the first two arrangements counts as first and third, which leaves Q
  // for the end. The callers treat both numbers of the pair alike, so their order has no effect.
  return n.Arrangement == RoundPair::SecondAndThird ? std::array{n.Q, n.R, n.P} : std::array{n.P, n.R, n.Q};
}

// 1 does not count as a power here, so Q = 2 is refused as a power of ten plus one. 1000 has four
// digits and equals Pow10(3).
bool IsPowerOfTen(Whole n) { return n >= 10 && n == Pow10(DigitCount(n) - 1); }

bool OnlyThePairIsRound(N n) {
  const auto [a, b, other] = PairFirst(n);
  const int zeros = CountTrailingZeros(a + b);
  // 37, 63 and 25 pass, since 100 ends in two zeros while 62 and 88 end in none. The comparison is
  // strict, so a pair that is only as round as another one fails.
  return zeros > std::max(CountTrailingZeros(a + other), CountTrailingZeros(b + other));
}

// A digit from 2 to 9 followed by zeros, as 2 x 5 or 4 x 250.
bool PairIsADigitAndZeros(N n) {
  const auto [a, b, other] = PairFirst(n);
  const Whole zeros = CountTrailingZeros(a * b);
  return zeros >= 1 && Within(a * b / Pow10(zeros), 2, 9) && a * b * other <= kNineDigits;
}

// A factor or a divisor of 1 leaves nothing to work out.
bool NoneIsOne(N n) { return std::min({n.P, n.Q, n.R}) >= 2; }

struct Property {
  int Number;
  DrawnProperty (*Make)(RandomSource&, const PropertyBounds&);
  bool (*Holds)(N);
};

// Each condition is what makes the property usable: in 4, Q = 101 is 100 + 1, and in 5, Q = 99 is
// 100 - 1. In 17, the != between two tests lets exactly one of P and Q be a multiple of R, as 12
// and 7 with R = 4.
constexpr Property kProperties[]{
    {1, MakeTwoAddends, [](N n) { return n.P + n.Q <= 2 * 999'999; }},
    {2, MakeDifferenceOfMultiples, [](N n) { return n.P % n.R == 0 && n.Q % n.R == 0 && n.P > n.Q && NoneIsOne(n); }},
    {3, MakeSumOfMultiples, [](N n) { return n.P % n.R == 0 && n.Q % n.R == 0 && NoneIsOne(n); }},
    {4, MakeTimesPowerOfTenPlusOne, [](N n) { return IsPowerOfTen(n.Q - 1) && n.P * n.Q <= kNineDigits; }},
    {5, MakeTimesPowerOfTenMinusOne, [](N n) { return IsPowerOfTen(n.Q + 1) && n.P * n.Q <= kNineDigits; }},
    {6, MakeTimesDifference, [](N n) { return n.Q > n.R && n.P * n.Q <= kNineDigits; }},
    {7, MakeTwoFactors, [](N n) { return n.P >= 2 && n.Q >= 2 && n.P * n.Q <= kNineDigits; }},
    {8, MakeTimesSum, [](N n) { return NoneIsOne(n) && n.P * (n.Q + n.R) <= kNineDigits; }},
    {9, MakeQuotientByProduct, [](N n) { return n.P % (n.Q * n.R) == 0 && NoneIsOne(n); }},
    {11, MakeThreeFactors, [](N n) { return NoneIsOne(n) && n.P * n.Q * n.R <= kNineDigits; }},
    {12, MakeQuotientByRoundProduct, [](N n) { return IsPowerOfTen(n.Q * n.R) && n.P % (n.Q * n.R) == 0; }},
    {13, MakeSplitDivisor, [](N n) { return n.P * n.Q % n.R == 0 && n.P * n.Q <= kNineDigits && NoneIsOne(n); }},
    {14, MakeNearAddend, [](N n) { return n.R >= 1 && std::min(std::abs(n.R - n.P), std::abs(n.R - n.Q)) < 20; }},
    {15, MakeRoundSum, OnlyThePairIsRound},
    {16, MakeTwoMultiples,
     [](N n) { return n.P % n.R == 0 && n.Q % n.R == 0 && n.P != n.Q && n.P * n.Q <= kNineDigits; }},
    {17, MakeOneMultiple,
     [](N n) { return (n.P % n.R == 0) != (n.Q % n.R == 0) && NoneIsOne(n) && n.P * n.Q <= kNineDigits; }},
    {18, MakeRoundProduct, PairIsADigitAndZeros},
};

TEST(OperationProperties, ThePropertyCanBeUsed) {
  for (const Property& property : kProperties) {
    SweepDirectly([&](RandomSource& random) {
      const WholeRange large{random.RandomItem({2, 10}),
                             random.RandomItem({99, 999, 1000, 9999, 99'999, 999'999, 1'000'000})};
      const PropertyNumbers n = property.Make(random, {large, {2, random.RandomItem({9, 99, 999})}}).value();
      // R is left to Holds, because some of the properties use P and Q alone.
      EXPECT_TRUE(n.P >= 1 && n.Q >= 1 && property.Holds(n))
          << "generator " << property.Number << ": " << n.P << ", " << n.Q << ", " << n.R;
    });
    RandomSource random(1);
    EXPECT_FALSE(property.Make(random, {{50, 0}, {0, 0}})) << property.Number;
  }
}

}  // namespace
}  // namespace quorvia
