/*
 * Prints figures and counts those over their limit for the whole process; the count never falls.
 */
#include "bench/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quorvia::bench {
namespace {

int& OverLimit() {
  static int count = 0;
  return count;
}

}  // namespace

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  // Four samples at 0.99: ceil(3.96) is rank 4, index 3, the largest. A share of 0 is raised to
  // rank 1, the smallest.
  return samples[std::max<std::size_t>(static_cast<std::size_t>(std::ceil(share * samples.size())), 1) - 1];
}

void Report(const QString& what, double value, const QString& unit, double limit) {
  const bool over = value > limit;
  if (over) ++OverLimit();
  std::printf("%-56s %7.2f %-5s limit %g%s\n", qPrintable(what), value, qPrintable(unit), limit, over ? "  OVER" : "");
  // Lets a line through a pipe appear at once.
  std::fflush(stdout);
}

bool AnyOverLimit() { return OverLimit() > 0; }

}  // namespace quorvia::bench
