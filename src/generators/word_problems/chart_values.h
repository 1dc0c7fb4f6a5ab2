#pragma once

#include <optional>
#include <vector>

#include "generators/whole_range.h"

// The values of a chart, indexed from 0. There are none when the bounds allow none.
namespace quorvia {

// The chart's type and what is asked of it, as a problem holds them.
namespace charts {
inline constexpr Whole kBars = 1, kPie = 2;                              // ProblemVariant
inline constexpr Whole kValueOfOne = 1, kSumOfTwo = 2, kTotalOfAll = 3;  // ProblemOption
}  // namespace charts

// Bars within `values`, none of them more than ten times taller or shorter than the first.
std::optional<std::vector<Whole>> MakeChartBars(RandomSource& random, Whole count, WholeRange values);

struct PieChart {
  Whole Total = 0;
  std::vector<Whole> Shares;
};
// Two to five shares of a total within `totals`, each a whole per cent or a half of one, and at least 5 per cent.
std::optional<PieChart> MakePieChart(RandomSource& random, Whole count, WholeRange totals);

}  // namespace quorvia
