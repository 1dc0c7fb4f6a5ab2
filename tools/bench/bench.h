#pragma once

#include <QStringList>

#include <vector>

namespace quorvia::bench {

// Each measures and prints one part of the report.
void MeasureLaunch(const QString& quorvia, const QString& bare_window);
// All exercise windows, or only those named.
void MeasureWindows(const QString& program_dir, const QStringList& windows = {});
void MeasureGrowth(const QString& program_dir);

// `share` is 0.5 for the median. No samples give 0.
double Percentile(std::vector<double> samples, double share);
void Report(const QString& what, double value, const QString& unit, double limit);

// From /proc.
double ResidentMegabytes(qint64 pid);
// The share of one core, in per cent, that a process uses while this one waits in its event loop.
double CpuPercentOver(qint64 pid, int milliseconds);
void Wait(int milliseconds);

}  // namespace quorvia::bench
