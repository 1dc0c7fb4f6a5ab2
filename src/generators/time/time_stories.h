#pragma once

#include "generators/code_table.h"
#include "generators/time/time_calculations.h"

// The numbers of the word problems on time. Each window tells three stories, numbered from 1, with ranges of their own.
namespace quorvia {

void AddTimeStoryCodes(CodeTable& table);

// `unit` is 1 for minutes and seconds, or 2 for hours and minutes.
TimeSum MakeTimeProblemT5205a(RandomSource& random, Whole unit, Whole story);      // a sum
TimeSum MakeTimeProblemT5205b(RandomSource& random, Whole unit, Whole story);      // a difference
TimeScaling MakeTimeProblemT5205c(RandomSource& random, Whole unit, Whole story);  // a product
TimeScaling MakeTimeProblemT5205d(RandomSource& random, Whole unit, Whole story);  // an exact division

}  // namespace quorvia
