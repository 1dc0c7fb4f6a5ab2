#pragma once

#include <optional>

#include "core/numbers/fraction_lists.h"
#include "core/tables/records.h"
#include "generators/whole_range.h"

// Two whole numbers to be found from their sum, difference or ratio. There are none when the bounds allow none.
namespace quorvia {

// What the two numbers are found from, as a problem holds it in ProblemVariant.
enum class TwoNumberKind { SumAndDifference = 1, SumAndRatio = 2, DifferenceAndRatio = 3 };

// An end of 0 is not given.
struct OptionalBounds {
  double Low = 0;
  double High = 0;
};

struct TwoNumbers {
  Whole First = 0;
  Whole Second = 0;
  Fraction Ratio;  // First : Second as the problem states it, which need not be in lowest terms

  Whole Larger() const { return std::max(First, Second); }
  Whole Smaller() const { return std::min(First, Second); }
  Whole Sum() const { return First + Second; }
  Whole Difference() const { return Larger() - Smaller(); }
};

// Whether a story tells the ages of a parent and a child, the parent's being the larger number.
bool TellsAges(const TwoNumberRecord& story);
// Ages that a parent and a child have: the parent 20 to 60 years old, the child under 20 and at least 18 years
// younger.
bool AreParentAndChildAges(Whole parent, Whole child);

// Whether numbers of pupils are such as a story tells of them: a class has 20 to 45 pupils, and a school at least a
// hundred of each kind that it counts. A story of other things takes any numbers.
bool CountsPupilsAsTheyAre(const TwoNumberRecord& story, Whole larger, Whole smaller);

// The numbers of a problem of `kind`, the value of a TwoNumberKind: within the bounds of a story's record (LeastA to
// MostA, and LeastB to MostB for the difference or the ratio, 0 for no bound), or 1 to 50 with no story, and such as
// the story can tell. Ratios have terms up to 9 when `for_diagram`, as a textbook's are. None when the bounds allow
// none.
std::optional<TwoNumbers> DrawTwoNumbersOfKind(RandomSource& random, Whole kind, const TwoNumberRatioRecord* story,
                                               bool for_diagram);

// Sum and difference. The first number is the larger.
std::optional<TwoNumbers> MakeSumAndDifference(RandomSource& random, WholeRange sums, OptionalBounds differences);

// `ftype` is that of the story's template: 1 makes the first number the larger, 2 the smaller, and 0 either.
// Ratios are drawn in lowest terms, and none is a whole number.
// Sum and ratio, with terms up to 9, which a diagram can show.
std::optional<TwoNumbers> MakeSumAndSmallRatio(RandomSource& random, WholeRange sums, OptionalBounds ratios,
                                               Whole ftype);
// Sum and ratio, with larger terms too.
std::optional<TwoNumbers> MakeSumAndRatio(RandomSource& random, WholeRange sums, OptionalBounds ratios, Whole ftype);
// Difference and ratio, with terms up to 9.
std::optional<TwoNumbers> MakeDifferenceAndSmallRatio(RandomSource& random, WholeRange differences,
                                                      OptionalBounds ratios, Whole ftype);
// Difference and ratio, with larger terms too.
std::optional<TwoNumbers> MakeDifferenceAndRatio(RandomSource& random, WholeRange differences, OptionalBounds ratios,
                                                 Whole ftype);

}  // namespace quorvia
