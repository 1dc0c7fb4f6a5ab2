#pragma once

#include <vector>

#include "core/problem.h"
#include "core/random.h"

namespace quorvia {

// Draws numbers whose mean is whole: as many as QuestionType says, or else two to seven.
void DrawMeanNumbers(Problem& problem, RandomSource& random);

// The numbers of a drawn or typed problem, and their mean.
std::vector<Whole> MeanNumbers(const Problem& problem);
Whole MeanOf(const Problem& problem);

}  // namespace quorvia
