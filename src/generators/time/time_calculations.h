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

TimeScaling MakeTimeCalcData1(RandomSource& random);  // a product whose small part stays below one big unit
TimeScaling MakeTimeCalcData2(RandomSource& random);  // a product whose small part carries
TimeSum MakeTimeCalcData3(RandomSource& random);      // a difference without borrowing
TimeSum MakeTimeCalcData4(RandomSource& random);      // a difference with borrowing
TimeSum MakeTimeCalcData5(RandomSource& random);      // a sum with a carry
TimeSum MakeTimeCalcData6(RandomSource& random);      // a sum without a carry
TimeScaling MakeTimeCalcData7(RandomSource& random);  // a division that is exact in each unit
TimeScaling MakeTimeCalcData8(RandomSource& random);  // an exact division whose big part leaves a remainder

TimeConversion MakeTimeUnitData1(RandomSource& random);  // a whole number of big units, in either direction
TimeConversion MakeTimeUnitData2(RandomSource& random);  // big units and some small ones, in either direction

}  // namespace quorvia
