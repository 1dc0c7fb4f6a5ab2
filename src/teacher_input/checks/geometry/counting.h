#pragma once

#include <vector>

#include "core/random.h"
#include "teacher_input/checks/entries.h"

namespace quorvia::input {

// The counts of segments that a picture of so many points may show, smallest first.
std::vector<int> SegmentCountsOf(int points);

// A picture of points and segments: the points and segments chosen, 0 for none. A count of segments that several
// pictures show draws one of them.
void CheckPointPicture(int points, int segments, Problem& draft, RandomSource& random);

// The kind of figure to count, 1 to 4; 0 for none chosen.
void CheckCountedFigure(int kind, Problem& draft);

}  // namespace quorvia::input
