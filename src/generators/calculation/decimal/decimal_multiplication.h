#pragma once

#include "generators/calculation/decimal/decimal_calculation.h"

// A decimal times a power of ten, a whole number or another decimal.
namespace quorvia {

void AddDecimalMultiplicationCodes(CodeTable& table);

// Two decimals whose product has at most nine digits and nine places.
DecimalCalculation MakeDecimalProduct(RandomSource& random);

}  // namespace quorvia
