#pragma once

#include "core/random.h"
#include "core/time/time_units.h"

// Amounts of time in two units, to calculate with in columns or to convert. Each generator draws its pair of units.
namespace quorvia {

// An amount that is multiplied or divided by a one-digit number.
struct TimeScaling {
  Whole Unit = 0;  // the big unit
  TimeAmount Amount;
  Whole Factor = 0;
};

// Two amounts that are added or subtracted.
struct TimeSum {
  Whole Unit = 0;  // the big unit
  Operation Sign = Operation::Add;
  TimeAmount First;
  TimeAmount Second;
};

// The kinds of the calculations in columns, as the slot ProblemKind holds them; of a product, 1 is one without carry
// and any other one with.
enum class TimeColumnsKind {
  SumWithoutCarry = 1,
  SumWithCarry = 2,
  DifferenceWithoutBorrowing = 3,
  DifferenceWithBorrowing = 4,
};
inline constexpr Whole kTimeProductWithoutCarry = 1;

// Whether the small parts carry into a big unit, or borrow one.
bool Regroups(const TimeSum& sum);
bool Regroups(const TimeScaling& product);

TimeScaling MakeTimeProductWithoutCarry(RandomSource& random);  // a product whose small part stays below one big unit
TimeScaling MakeTimeProductWithCarry(RandomSource& random);     // a product whose small part carries
TimeSum MakeTimeDifferenceWithoutBorrowing(RandomSource& random);   // a difference without borrowing
TimeSum MakeTimeDifferenceWithBorrowing(RandomSource& random);      // a difference with borrowing
TimeSum MakeTimeSumWithCarry(RandomSource& random);                 // a sum with a carry
TimeSum MakeTimeSumWithoutCarry(RandomSource& random);              // a sum without a carry
TimeScaling MakeTimeQuotientExactInEachUnit(RandomSource& random);  // a division that is exact in each unit
TimeScaling MakeTimeQuotientWithCarriedRemainder(
    RandomSource& random);  // an exact division whose big part leaves a remainder

TimeConversion MakeWholeTimeConversion(RandomSource& random);     // a whole number of big units, in either direction
TimeConversion MakeCompoundTimeConversion(RandomSource& random);  // big units and some small ones, in either direction

}  // namespace quorvia
