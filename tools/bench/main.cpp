// quorvia-bench PROGRAM_FOLDER [launch|windows|growth]... [WINDOW...]: measures the program's speed against the
// limits that a class can live with, in every exercise window or in those named. It needs a display to itself;
// scripts/bench provides one.

#include <QApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bench/bench.h"
#include "core/files/settings_file.h"

namespace quorvia::bench {

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return samples[std::max<std::size_t>(static_cast<std::size_t>(std::ceil(share * samples.size())), 1) - 1];
}

void Report(const QString& what, double value, const QString& unit, double limit) {
  std::printf("%-56s %7.2f %-5s limit %g%s\n", qPrintable(what), value, qPrintable(unit), limit,
              value > limit ? "  OVER" : "");
  std::fflush(stdout);
}

}  // namespace quorvia::bench

int main(int argc, char** argv) {
  using namespace quorvia;
  const QApplication application(argc, argv);
  const QString program_dir = QApplication::arguments().value(1);
  QStringList parts = QApplication::arguments().mid(2);
  const QStringList windows = parts.filter(QRegularExpression("^frm"));
  for (const QString& window : windows) parts.removeOne(window);
  const auto wants = [&](const char* part) { return parts.isEmpty() || parts.contains(part); };

  if (wants("launch")) {
    // Without a settings file the first start would open the help over the main window.
    if (!WriteDefaultSettings(SettingsPath(program_dir))) return 1;
    bench::MeasureLaunch(program_dir + "/quorvia", QApplication::applicationDirPath() + "/bare-window");
  }
  if (wants("windows")) bench::MeasureWindows(program_dir, windows);
  if (wants("growth")) bench::MeasureGrowth(program_dir);
}
