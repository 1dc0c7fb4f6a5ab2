#pragma once

#include "generators/calculation/calculation.h"

namespace quorvia {

// Five calculations for a table. One that begins like the one before it is drawn once more.
std::array<TripleRow, 5> MakeTripleRows(RandomSource& random, const CalculationMaker& make);

// The calculations of an operation table of a problem code, each column a, b and their result.
std::array<TripleRow, 5> DrawOperationColumns(RandomSource& random, const QString& problem_code, Operation operation);

}  // namespace quorvia
