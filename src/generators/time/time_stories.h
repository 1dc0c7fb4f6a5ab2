#pragma once

#include "generators/code_table.h"
#include "generators/time/time_calculations.h"
#include "generators/whole_range.h"

// The numbers of the word problems on time. Each window tells three stories, numbered from 1, with ranges of their own.
namespace quorvia {

void AddTimeStoryCodes(CodeTable& table);

// `unit` is 1 for minutes and seconds, or 2 for hours and minutes.
TimeSum MakeTimeStorySum(RandomSource& random, Whole unit, Whole story);           // a sum
TimeSum MakeTimeStoryDifference(RandomSource& random, Whole unit, Whole story);    // a difference
TimeScaling MakeTimeStoryProduct(RandomSource& random, Whole unit, Whole story);   // a product
TimeScaling MakeTimeStoryQuotient(RandomSource& random, Whole unit, Whole story);  // an exact division

// What one thing of a story of multiplying or dividing takes, in whole big units, and how many there are; a product of
// the two is at most MostProduct where that is not 0.
struct TimeScalingRanges {
  WholeRange Amount;
  WholeRange Factor;
  Whole MostProduct = 0;
};
TimeScalingRanges TimeScalingRangesOf(Whole unit, Whole story);

}  // namespace quorvia
