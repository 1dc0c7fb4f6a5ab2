#include "generators/word_problems/two_numbers.h"

#include "core/arithmetic.h"
#include "generators/attempt.h"

namespace quorvia {
namespace {

// The ratios that a form of the problem draws from.
struct RatioForm {
  Whole LargestTerm;
  double LeastAboveOne;
};

// A textbook's ratios are small, such as 2/3, 3/5 or 4/7, and a diagram shows their parts.
constexpr RatioForm kSmall{9, 1.1};
constexpr RatioForm kWide{100, 1};  // not wider, since the list of ratios grows with the square of the term

constexpr double kSmallestRatio = 0.1;
constexpr double kLargestRatio = 100;

constexpr WholeRange kPlainRange{1, 50};
constexpr WholeRange kParentAges{20, 60};
constexpr Whole kOldestChild = 19;
constexpr Whole kLeastAgeGap = 18;
constexpr WholeRange kClassSizes{20, 45};
constexpr Whole kLeastOfASchool = 100;

double GivenOr(double bound, double otherwise) { return bound == 0 ? otherwise : bound; }

// A ratio is stated as a textbook states it: in lowest terms, and not as a whole number over 1.
void KeepStatedRatios(std::vector<Fraction>& ratios) {
  std::erase_if(ratios, [](const Fraction& ratio) {
    return ratio.Denominator == 1 || Gcd(ratio.Numerator, ratio.Denominator) != 1;
  });
}

using Larger = TwoNumberRatioRecord;

FractionOrder OrderOf(Whole ftype) {
  if (ftype == Larger::kEitherIsLarger) return FractionOrder::AsGiven;
  return ftype == Larger::kFirstIsLarger ? FractionOrder::LargerOverSmaller : FractionOrder::SmallerOverLarger;
}

// A part is worth 2 at least: of a part of 1 the numbers would be the ratio's own terms, which the problem tells, as
// "the sum is 9 and the ratio 2/7" answers itself with 2 and 7.
constexpr Whole kLeastPart = 2;

// Multiplies both terms of one of the ratios by a part of kLeastPart or more, so that their sum or difference lies in
// `given`.
std::optional<TwoNumbers> ScaleSomeRatio(RandomSource& random, std::vector<Fraction> ratios,
                                         Whole (TwoNumbers::*combine)() const, WholeRange given) {
  const auto parts = [&](const Fraction& ratio) {
    const WholeRange within = MultipliersWithin(given, (TwoNumbers{ratio.Numerator, ratio.Denominator}.*combine)());
    return WholeRange{std::max(kLeastPart, within.Low), within.High};
  };
  std::erase_if(ratios, [&](const Fraction& ratio) { return parts(ratio).High < parts(ratio).Low; });
  if (ratios.empty()) return std::nullopt;
  return FirstSoundAttempt(random, [&](DrawAttempt& draw) {
    const Fraction ratio = random.RandomItem(ratios);
    const Whole part = draw.From(parts(ratio));
    return TwoNumbers{part * ratio.Numerator, part * ratio.Denominator, ratio};
  });
}

std::optional<TwoNumbers> SumAndRatio(RandomSource& random, WholeRange sums, OptionalBounds bounds, Whole ftype,
                                      RatioForm form) {
  const Whole most_parts = std::min(RoundToEven(sums.High / 2.0), 2 * form.LargestTerm);
  std::vector<Fraction> ratios = FractionsBySum(most_parts, form.LargestTerm, OrderOf(ftype));
  FilterFractionsInRange(GivenOr(bounds.Low, kSmallestRatio), GivenOr(bounds.High, kLargestRatio), ratios);
  KeepStatedRatios(ratios);
  return ScaleSomeRatio(random, ratios, &TwoNumbers::Sum, sums);
}

std::optional<TwoNumbers> DifferenceAndRatio(RandomSource& random, WholeRange differences, OptionalBounds bounds,
                                             Whole ftype, RatioForm form) {
  const auto draw = [&](bool above_one) {
    const Whole largest_term = std::min(RoundToEven(differences.High / 2.0), form.LargestTerm);
    std::vector<Fraction> ratios =
        FractionsUpTo(largest_term, above_one ? FractionOrder::LargerOverSmaller : FractionOrder::SmallerOverLarger);
    if (above_one) {
      FilterFractionsInRange(bounds.Low > 1 ? bounds.Low : form.LeastAboveOne, GivenOr(bounds.High, kLargestRatio),
                             ratios);
    } else {
      const double most = bounds.High > 0 && bounds.High < 1 ? bounds.High : 0.9;
      FilterFractionsInRange(GivenOr(bounds.Low, kSmallestRatio), most, ratios);
    }
    KeepStatedRatios(ratios);
    return ScaleSomeRatio(random, ratios, &TwoNumbers::Difference, differences);
  };
  if (ftype == Larger::kFirstIsLarger || ftype == Larger::kSecondIsLarger) return draw(ftype == Larger::kFirstIsLarger);
  // The bounds may allow ratios on one side of 1 only.
  const bool above_one = random.Heads();
  const auto numbers = draw(above_one);
  return numbers ? numbers : draw(!above_one);
}

}  // namespace

bool TellsAges(const TwoNumberRecord& story) { return story.Unit.trimmed() == "tuổi"; }

bool AreParentAndChildAges(Whole parent, Whole child) {
  return kParentAges.Holds(parent) && child >= 1 && child <= kOldestChild && parent - child >= kLeastAgeGap;
}

bool CountsPupilsAsTheyAre(const TwoNumberRecord& story, Whole larger, Whole smaller) {
  if (story.Unit.trimmed() != "học sinh") return true;
  if (story.Content.contains("trường")) return smaller >= kLeastOfASchool;
  return !story.Content.contains("lớp") || kClassSizes.Holds(larger + smaller);
}

std::optional<TwoNumbers> DrawTwoNumbersOfKind(RandomSource& random, Whole kind, const TwoNumberRatioRecord* story,
                                               bool for_diagram) {
  constexpr int kMostDraws = 1000;
  const WholeRange given = story ? WholeRange{story->LeastA, story->MostA} : kPlainRange;
  const Whole ftype = story ? story->Ftype : 0;
  const bool ages = story && TellsAges(*story);
  // A story of a ratio may bound it, such as the boys of a class to its girls.
  const OptionalBounds ratios = story ? OptionalBounds{story->LeastB, story->MostB} : OptionalBounds{};
  for (int i = 0; i < kMostDraws; ++i) {
    std::optional<TwoNumbers> drawn;
    if (kind == static_cast<Whole>(TwoNumberKind::SumAndDifference)) {
      drawn = MakeSumAndDifference(
          random, given, story ? OptionalBounds{story->LeastB, story->MostB} : OptionalBounds{1, kPlainRange.High});
    } else if (kind == static_cast<Whole>(TwoNumberKind::SumAndRatio)) {
      drawn = for_diagram ? MakeSumAndSmallRatio(random, given, ratios, ftype)
                          : MakeSumAndRatio(random, given, ratios, ftype);
    } else {
      drawn = for_diagram ? MakeDifferenceAndSmallRatio(random, given, ratios, ftype)
                          : MakeDifferenceAndRatio(random, given, ratios, ftype);
    }
    if (!drawn) return drawn;
    const bool told = story ? CountsPupilsAsTheyAre(*story, drawn->Larger(), drawn->Smaller()) : true;
    if (told && (!ages || AreParentAndChildAges(drawn->Larger(), drawn->Smaller()))) return drawn;
  }
  return std::nullopt;
}

std::optional<TwoNumbers> MakeSumAndDifference(RandomSource& random, WholeRange sums, OptionalBounds differences) {
  const WholeRange allowed =
      WholeRange{RoundUp(differences.Low), TruncateNumber(GivenOr(differences.High, sums.High))}.WithoutZero();
  return FirstSoundAttempt(random, [&](DrawAttempt& draw) {
    const Whole sum = draw.From(sums);
    // Whole numbers have a sum and a difference that are both even or both odd.
    const Whole difference = draw.From(allowed.UpTo(sum - 2)) / 2 * 2 + sum % 2;
    draw.Require(allowed.Holds(difference));
    const Fraction numbers{(sum + difference) / 2, (sum - difference) / 2};
    return TwoNumbers{numbers.Numerator, numbers.Denominator, numbers};
  });
}

std::optional<TwoNumbers> MakeSumAndSmallRatio(RandomSource& random, WholeRange sums, OptionalBounds ratios,
                                               Whole ftype) {
  return SumAndRatio(random, sums, ratios, ftype, kSmall);
}

std::optional<TwoNumbers> MakeSumAndRatio(RandomSource& random, WholeRange sums, OptionalBounds ratios, Whole ftype) {
  return SumAndRatio(random, sums, ratios, ftype, kWide);
}

std::optional<TwoNumbers> MakeDifferenceAndSmallRatio(RandomSource& random, WholeRange differences,
                                                      OptionalBounds ratios, Whole ftype) {
  return DifferenceAndRatio(random, differences, ratios, ftype, kSmall);
}

std::optional<TwoNumbers> MakeDifferenceAndRatio(RandomSource& random, WholeRange differences, OptionalBounds ratios,
                                                 Whole ftype) {
  return DifferenceAndRatio(random, differences, ratios, ftype, kWide);
}

}  // namespace quorvia
