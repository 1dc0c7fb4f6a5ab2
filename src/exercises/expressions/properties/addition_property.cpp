/*
 * Reads, draws and words the tasks on the laws of addition. Of turns the problem's fields into a
 * kind and its numbers, Draw fills the same fields that Of reads back, and Work makes the
 * instruction, the line templates and the accepted answers. A number in square brackets in a
 * template is the index of an answer, counted on through the rows.
 */
#include "exercises/expressions/properties/addition_property.h"

#include "core/numbers/signs.h"
#include "generators/expressions/operation_properties.h"

namespace quorvia {
namespace {

QString N(Whole number) { return QString::number(number); }

// The largest number of each size, the first being the largest of all.
constexpr Whole kLargest[] = {999999, 99, 999, 9999, 99999};

// True for a single non-zero digit followed by at least one zero: 200 passes, while 120 ends at 12
// and fails.
bool IsRound(Whole n) {
  // Also keeps 0 out of the loop below, which would never end on it.
  if (n < 10) return false;
  while (n % 10 == 0) n /= 10;
  return n < 10;
}

}  // namespace

AdditionProperty AdditionProperty::Of(const Problem& problem) {
  // The associative variant decides first; the option counts only without it.
  const Whole kind = problem.ProblemVariant == kAssociative ? kRoundPairOfAddends
                     : problem.ProblemOption == kSignTask   ? kSignBetweenSums
                                                            : kAddendsInEitherOrder;
  return {.Kind = kind,
          .P = problem.AnswerBig,
          .Q = problem.AnswerSmall,
          .R = problem.Quantity1Big,
          .Pair = problem.QuestionType};
}

void AdditionProperty::Draw(RandomSource& random, Problem& problem) {
  // Only the kind is taken from the problem here, as its numbers are about to be replaced.
  const Whole kind = Of(problem).Kind;
  problem.UnitIndex = random.RandomBetween(0, 4);
  // UnitIndex picks the upper bound: 2 allows numbers up to 999, and 0 up to 999999.
  const PropertyBounds bounds{.Large{10, kLargest[problem.UnitIndex]}};
  const DrawnProperty numbers = kind == kAddendsInEitherOrder ? MakeTwoAddends(random, bounds)
                                : kind == kSignBetweenSums    ? MakeNearAddend(random, bounds)
                                                              : MakeRoundSum(random, bounds);
  // Stands in when no numbers could be drawn, and serves all three kinds: 25 + 75 makes the round
  // 100, and 13 is left over.
  const PropertyNumbers drawn = numbers.value_or(PropertyNumbers{25, 75, 13, RoundPair::FirstAndSecond});
  problem.AnswerBig = drawn.P;
  problem.AnswerSmall = drawn.Q;
  problem.Quantity1Big = drawn.R;
  problem.QuestionType = static_cast<Whole>(drawn.Arrangement);
}

PropertyWork AdditionProperty::Work(int shape) const {
  const QString sp = N(P), sq = N(Q), sr = N(R);
  SteppedRows rows;
  PropertyWork work;
  switch (Kind) {
    case kAddendsInEitherOrder:
    default:
      work.Instruction = "Sử dụng tính chất giao hoán của phép cộng điền số vào các ô trống trong phép tính sau:";
      // With 25 + 75, shape 1 asks for the 25 in 75 + [0] and any other shape for the 75 in [0] +
      // 25; the sum 100 follows in both.
      rows.AddRow({{N(shape == 1 ? P : Q)}});
      rows.AddRow({{N(P + Q)}});
      work.Lines = {{{}, sp + " + " + sq, shape == 1 ? sq + " + [0] = [1]" : "[0] + " + sp + " = [1]"}};
      break;
    case kSignBetweenSums: {
      // The three signs stay together when the instruction wraps.
      work.Instruction =
          "Sử dụng tính chất giao hoán của phép cộng hãy điền dấu <,\u00A0>,\u00A0= vào ô trống trong biểu thức sau:";
      // The second sum shares one addend with the first, so the sign depends on the other two.
      // With 25, 75 and 13, shape 1 compares 100 with 13 + 25 = 38 and expects >.
      const Whole other = shape == 1 ? R + P : Q + R;
      rows.AddRow({{ComparisonSign((P + Q) <=> other)}});
      const QString second = shape == 1 ? sr + " + " + sp : sq + " + " + sr;
      work.Lines = {{.After = sp + " + " + sq + " [0] " + second, .HasEquals = false}};
      break;
    }
    case kRoundPairOfAddends: {
      work.Instruction =
          "Sử dụng tính chất kết hợp và giao hoán của phép cộng, tính biểu thức sau bằng cách thuận "
          "tiện nhất:";
      // A stored pair is used as it is. Without one, the first two sums are tested in turn, and
      // the first and third addends are taken if neither is round.
      const RoundPair pair = NamesRoundPair(Pair) ? static_cast<RoundPair>(Pair)
                             : IsRound(P + Q)     ? RoundPair::FirstAndSecond
                             : IsRound(Q + R)     ? RoundPair::SecondAndThird
                                                  : RoundPair::FirstAndThird;
      const Whole round = pair == RoundPair::SecondAndThird ? Q + R : pair == RoundPair::FirstAndThird ? P + R : P + Q;
      const Whole third = pair == RoundPair::SecondAndThird ? P : pair == RoundPair::FirstAndThird ? Q : R;
      // Either order is accepted: 25 + 75 + 13 takes 100 and 13 or 13 and 100, then 113 in box
      // [2].
      rows.AddRow({{N(round), N(third)}, {N(third), N(round)}});
      rows.AddRow({{N(P + Q + R)}});
      work.Lines = {{{}, sp + " + " + sq + " + " + sr, "[0] + [1]"}, {{}, {}, "[2]"}};
      break;
    }
  }
  work.Steps = std::move(rows);
  return work;
}

}  // namespace quorvia
