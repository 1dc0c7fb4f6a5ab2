#pragma once

#include "core/problem.h"
#include "core/random.h"
#include "generators/calculation/triple_rows.h"

// The calculations of an operation table. Each column holds a, b and their result.
namespace quorvia {

// The place (0 to 2) of a number that the other two determine: 0 x ? = 0 and 0 : ? = 0 would have many answers.
int DrawHiddenPlace(RandomSource& random, Operation operation, const TripleRow& column);

}  // namespace quorvia
