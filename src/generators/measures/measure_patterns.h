#pragma once

#include <functional>
#include <vector>

#include "generators/measures/units.h"
#include "generators/whole_range.h"

// The ways in which the numbers of a calculation with measures are drawn. A difference is never negative and a
// division is exact, by construction.
namespace quorvia {

// The counts of one unit in the two quantities of a sum or a difference.
struct UnitCounts {
  Whole First = 0;
  Whole Second = 0;
};
using CountsRule = std::function<UnitCounts(RandomSource&)>;

CountsRule EachIn(WholeRange range);
CountsRule SumUpTo(Whole limit, Whole least_term = 1);
CountsRule SumUpTo(Whole limit, WholeRange first);
// The second count is at least `least_second`, and smaller than the first.
CountsRule TakenFrom(WholeRange first, Whole least_second = 1);
// The counts differ by 2 or more, so that a unit is left even after one was borrowed.
CountsRule TakenWithReserveFrom(WholeRange first);
// Counts of the smaller unit, `ratio` of which make a larger one.
CountsRule CarryingCounts(Whole ratio, Whole least_first);
CountsRule BorrowingCounts(Whole ratio);
// No column of digits carries or borrows.
UnitCounts TwoDigitsWithoutCarry(RandomSource& random);
UnitCounts TwoDigitsWithoutBorrow(RandomSource& random);  // and leaves something
UnitCounts ThreeDigitsWithoutCarry(RandomSource& random);
UnitCounts ThreeDigitsWithoutBorrow(RandomSource& random);

struct MeasureOperands {
  Operation Sign = Operation::Add;
  TwoUnitNumber First;
  TwoUnitNumber Second;
  Whole Multiplier = 1;  // or the divisor
};
// Draws a calculation in units of which `ratio` smaller ones make a larger one.
using MeasurePattern = std::function<MeasureOperands(RandomSource&, Whole ratio)>;

// Without a rule for the smaller unit, the quantities have one unit.
MeasurePattern Adding(CountsRule big, CountsRule small = {});
MeasurePattern Subtracting(CountsRule big, CountsRule small = {});

// What the count of the smaller unit does when it is multiplied.
enum class SmallProduct {
  None,          // the quantity has one unit
  StaysSmall,    // less than a larger unit
  Carries,       // a larger unit or more
  MostlyCarries  // as Carries, but the count may also be one too small for that
};

// A quantity and a number to multiply it by.
struct MeasureFactors {
  enum class Bound { OnCount, OnProduct };

  WholeRange Multiplier;
  Whole BigLimit = 0;  // for the count of the larger unit, before or after multiplying
  Bound Limits = Bound::OnProduct;
  SmallProduct Small = SmallProduct::None;
};

MeasurePattern Multiplying(const MeasureFactors& factors);
// The inverse: the product of the factors is divided by the multiplier.
MeasurePattern Dividing(const MeasureFactors& factors);

}  // namespace quorvia
