#pragma once

#include <vector>

#include "core/random.h"

// Several numbers drawn at once.
namespace quorvia {

// `count` different numbers from low..high in random order; none when the range holds fewer than that.
std::vector<Whole> RandomPicks(RandomSource& random, Whole high, Whole low, Whole count);

// `count` numbers from low..high whose average is whole. When no last number within the range would make it so, that
// one exceeds `high` by less than `count`. None when `count` exceeds the size of the range by more than one.
std::vector<Whole> MakeNumbersWithWholeAverage(RandomSource& random, Whole high, Whole low, Whole count);

}  // namespace quorvia
