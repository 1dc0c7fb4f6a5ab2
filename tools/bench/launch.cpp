#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

#include "bench/bench.h"

namespace quorvia::bench {
namespace {

constexpr int kLaunches = 15;
constexpr int kPatienceMs = 10'000;

struct Launches {
  std::vector<double> Milliseconds;
  std::vector<double> Megabytes;
  double IdlePercent = 0;
};

// Both the main window and the bare one are dark green at this place; the desktop and the loading note are not.
bool ShowsBoard() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size = screen->size();
  const QColor colour =
      screen->grabWindow(0, size.width() * 0.3, size.height() * 0.45, 1, 1).toImage().pixelColor(0, 0);
  return colour.green() > colour.red() + 15 && colour.green() < 110;
}

// The milliseconds for which the main thread of a process has been ready to run but waited for a processor.
double WaitedForProcessor(qint64 pid) {
  QFile file(QString("/proc/%1/schedstat").arg(pid));
  return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(1).toDouble() / 1e6 : 0;
}

// The time in which other processes kept the program's main thread from a processor is theirs, and is left out, as
// for the windows. What the program waits for, the display included, still counts.
void Launch(const QString& program, Launches& launches, bool measures_idle) {
  while (ShowsBoard()) Wait(10);
  QProcess process;
  QElapsedTimer clock;
  clock.start();
  process.start(program, {});
  while (!ShowsBoard()) {
    if (clock.hasExpired(kPatienceMs)) qFatal("%s showed no window", qPrintable(program));
    Wait(1);
  }
  const double elapsed = clock.nsecsElapsed() / 1e6;
  launches.Milliseconds.push_back(elapsed - WaitedForProcessor(process.processId()));
  Wait(300);
  launches.Megabytes.push_back(ResidentMegabytes(process.processId()));
  if (measures_idle) launches.IdlePercent = CpuPercentOver(process.processId(), 5000);
  process.kill();
  process.waitForFinished();
}

}  // namespace

void MeasureLaunch(const QString& quorvia, const QString& bare_window) {
  Launches ours;
  Launches bare;
  for (int i = 1; i <= kLaunches; ++i) {
    Launch(bare_window, bare, false);
    Launch(quorvia, ours, i == kLaunches);
  }
  const auto compare = [](const QString& what, const std::vector<double>& a, const std::vector<double>& b,
                          double limit) {
    const double median = Percentile(a, 0.5);
    const double bare_median = Percentile(b, 0.5);
    Report(what.arg(qRound(median)).arg(qRound(bare_median)), median / bare_median, "x", limit);
  };
  compare("launch: %1 ms, a bare window %2 ms", ours.Milliseconds, bare.Milliseconds, 1.5);
  compare("memory: %1 MB, a bare window %2 MB", ours.Megabytes, bare.Megabytes, 2);
  Report("main window left alone", ours.IdlePercent, "%", 3);
}

}  // namespace quorvia::bench
