#pragma once

#include "generators/calculation/decimal/decimal_calculation.h"

// Divisions whose decimal quotient ends, after eight places at most.
namespace quorvia {

void AddDecimalDivisionCodes(CodeTable& table);

// What is kept small. The values are the last digit of the problem codes.
enum class DivisionMode { General = 0, AllSmall = 1, SmallDivisor = 2, SmallQuotient = 3 };

// A decimal by a decimal.
DecimalCalculation MakeDecimalQuotient(RandomSource& random, DivisionMode mode);

}  // namespace quorvia
