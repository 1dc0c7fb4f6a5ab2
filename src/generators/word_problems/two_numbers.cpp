#include "generators/word_problems/two_numbers.h"

#include "generators/attempt.h"

namespace quorvia {
namespace {

constexpr Whole kLargestDiagramTerm = 20;
constexpr Whole kLargestTerm = 100;  // the list of ratios grows with its square
constexpr double kSmallestRatio = 0.1;
constexpr double kLargestRatio = 100;

double GivenOr(double bound, double otherwise) { return bound == 0 ? otherwise : bound; }

FractionOrder OrderOf(Whole ftype) {
  if (ftype == 0) return FractionOrder::AsGiven;
  return ftype == 1 ? FractionOrder::LargerOverSmaller : FractionOrder::SmallerOverLarger;
}

// Multiplies both terms of one of the ratios, so that their sum or difference lies in `given`.
std::optional<TwoNumbers> ScaleSomeRatio(RandomSource& random, const std::vector<Fraction>& ratios,
                                         Whole (TwoNumbers::*combine)() const, WholeRange given) {
  if (ratios.empty()) return std::nullopt;
  return FirstSoundAttempt(random, [&](Attempt& draw) {
    const Fraction ratio = random.RandomItem(ratios);
    const Whole part = draw.Cofactor((TwoNumbers{ratio.Numerator, ratio.Denominator}.*combine)(), given);
    return TwoNumbers{part * ratio.Numerator, part * ratio.Denominator, ratio};
  });
}

std::optional<TwoNumbers> SumAndRatio(RandomSource& random, WholeRange sums, OptionalBounds bounds, Whole ftype,
                                      Whole largest_term) {
  const Whole most_parts = std::min(RoundToEven(sums.High / 2.0), 2 * largest_term);
  std::vector<Fraction> ratios = FractionsBySum(most_parts, largest_term, OrderOf(ftype));
  FilterFractionsInRange(GivenOr(bounds.Low, kSmallestRatio), GivenOr(bounds.High, kLargestRatio), ratios);
  return ScaleSomeRatio(random, ratios, &TwoNumbers::Sum, sums);
}

std::optional<TwoNumbers> DifferenceAndRatio(RandomSource& random, WholeRange differences, OptionalBounds bounds,
                                             Whole ftype, Whole largest_term) {
  const auto draw = [&](bool above_one) {
    std::vector<Fraction> ratios =
        FractionsUpTo(std::min(RoundToEven(differences.High / 2.0), largest_term), OrderOf(above_one ? 1 : 2));
    if (above_one) {
      const double least = largest_term == kLargestDiagramTerm ? 1.1 : 1;
      FilterFractionsInRange(bounds.Low > 1 ? bounds.Low : least, GivenOr(bounds.High, kLargestRatio), ratios);
    } else {
      const double most = bounds.High > 0 && bounds.High < 1 ? bounds.High : 0.9;
      FilterFractionsInRange(GivenOr(bounds.Low, kSmallestRatio), most, ratios);
    }
    return ScaleSomeRatio(random, ratios, &TwoNumbers::Difference, differences);
  };
  if (ftype == 1 || ftype == 2) return draw(ftype == 1);
  // The bounds may allow ratios on one side of 1 only.
  const bool above_one = random.Heads();
  const auto numbers = draw(above_one);
  return numbers ? numbers : draw(!above_one);
}

}  // namespace

std::optional<TwoNumbers> MakeWordProblemData13(RandomSource& random, WholeRange sums, OptionalBounds differences) {
  const WholeRange allowed =
      WholeRange{RoundUp(differences.Low), TruncateNumber(GivenOr(differences.High, sums.High))}.WithoutZero();
  return FirstSoundAttempt(random, [&](Attempt& draw) {
    const Whole sum = draw.From(sums);
    // Whole numbers have a sum and a difference that are both even or both odd.
    const Whole difference = draw.From(allowed.UpTo(sum - 2)) / 2 * 2 + sum % 2;
    draw.Require(allowed.Holds(difference));
    const Fraction numbers{(sum + difference) / 2, (sum - difference) / 2};
    return TwoNumbers{numbers.Numerator, numbers.Denominator, numbers};
  });
}

std::optional<TwoNumbers> MakeWordProblemData14(RandomSource& random, WholeRange sums, OptionalBounds ratios,
                                                Whole ftype) {
  return SumAndRatio(random, sums, ratios, ftype, kLargestDiagramTerm);
}

std::optional<TwoNumbers> MakeWordProblemData15(RandomSource& random, WholeRange sums, OptionalBounds ratios,
                                                Whole ftype) {
  return SumAndRatio(random, sums, ratios, ftype, kLargestTerm);
}

std::optional<TwoNumbers> MakeWordProblemData7(RandomSource& random, WholeRange differences, OptionalBounds ratios,
                                               Whole ftype) {
  return DifferenceAndRatio(random, differences, ratios, ftype, kLargestDiagramTerm);
}

std::optional<TwoNumbers> MakeWordProblemData8(RandomSource& random, WholeRange differences, OptionalBounds ratios,
                                               Whole ftype) {
  return DifferenceAndRatio(random, differences, ratios, ftype, kLargestTerm);
}

}  // namespace quorvia
