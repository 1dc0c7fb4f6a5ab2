#pragma once

#include <QString>

#include <vector>

namespace quorvia::bench {

// `share` is 0.5 for the median. No samples give 0.
double Percentile(std::vector<double> samples, double share);
// Prints a figure against its limit, marked OVER when it is over it.
void Report(const QString& what, double value, const QString& unit, double limit);
// Whether any figure reported so far was over its limit, which makes the bench fail.
bool AnyOverLimit();

}  // namespace quorvia::bench
