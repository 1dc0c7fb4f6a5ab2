#pragma once

#include <QStringList>

#include "bench/report.h"

namespace quorvia::bench {

// Each measures and prints one part of the report.
void MeasureLaunch(const QString& quorvia, const QString& bare_window);
// All exercise windows, or only those named.
void MeasureWindows(const QString& program_dir, const QStringList& windows = {});
void MeasureGrowth(const QString& program_dir);
// How the time to read and write a TCVN3 text grows with its length.
void MeasureTextFiles();

// From /proc.
double ResidentMegabytes(qint64 pid);
// The share of one core, in per cent, that a process uses while this one waits in its event loop.
double CpuPercentOver(qint64 pid, int milliseconds);
void Wait(int milliseconds);

}  // namespace quorvia::bench
