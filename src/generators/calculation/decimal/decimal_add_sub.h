#pragma once

#include "generators/calculation/decimal/decimal_calculation.h"

// Sums of two or three decimals, and differences of two.
namespace quorvia {

void AddDecimalAddSubCodes(CodeTable& table);

DecimalCalculation MakeDecimalSum(RandomSource& random);         // a sum
DecimalCalculation MakeDecimalDifference(RandomSource& random);  // a difference above 0

}  // namespace quorvia
