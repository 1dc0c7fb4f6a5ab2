#pragma once

#include "generators/calculation/calculation.h"

namespace quorvia {

// Five calculations for a table. One that begins like the one before it is drawn once more.
std::array<TripleRow, 5> MakeTripleRows(RandomSource& random, const CalculationMaker& make);

}  // namespace quorvia
