#pragma once

#include "generators/code_table.h"

// One number to count, read, write or split into place values.
namespace quorvia {

void AddNumberSenseCodes(CodeTable& table);

// A number of five or seven digits, or one of nine or ten, each with the same chance.
Whole MakeNumberDecompose4105(RandomSource& random);

}  // namespace quorvia
