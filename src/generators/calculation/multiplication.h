#pragma once

#include "generators/calculation/calculation.h"

// Multiplications of whole numbers.
namespace quorvia {

void AddMultiplicationCodes(CodeTable& table);

// By a one-digit number.
Calculation MakeTimesTableFact(RandomSource& random);             // a fact of the times tables
Calculation MakeMul3115(RandomSource& random);                    // two digits, no carry
Calculation MakeMul3116(RandomSource& random);                    // three digits, no carry
Calculation MakeMul3117(RandomSource& random);                    // two digits, the units carry
Calculation MakeCarryingProductBelow10000(RandomSource& random);  // the units carry, the product is below 10 000

}  // namespace quorvia
