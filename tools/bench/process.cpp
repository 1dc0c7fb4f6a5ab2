/*
 * Takes memory and processor time from the text of /proc, where a file that cannot be opened
 * counts as 0.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "bench/bench.h"

namespace quorvia::bench {
namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sums the nanoseconds that all threads have run, so two busy threads come to 200 per cent.
double CpuNanoseconds(qint64 pid) {
  const QDir threads(QString("/proc/%1/task").arg(pid));
  double total = 0;
  for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    total += ReadAll(threads.filePath(thread + "/schedstat")).split(' ').front().toDouble();
  }
  return total;
}

}  // namespace

double ResidentMegabytes(qint64 pid) {
  const QList<QByteArray> words = ReadAll(QString("/proc/%1/status").arg(pid)).simplified().split(' ');
  // Without the label, -1 + 1 picks the first word, which is no number and gives 0.
  return words.value(words.indexOf("VmRSS:") + 1).toDouble() / 1024;
}

double CpuPercentOver(qint64 pid, int milliseconds) {
  const double before = CpuNanoseconds(pid);
  QElapsedTimer clock;
  clock.start();
  Wait(milliseconds);
  // The wait can overrun, so the measured time divides: 50 ms in 5000 ms gives 1.
  return 100 * (CpuNanoseconds(pid) - before) / clock.nsecsElapsed();
}

void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace quorvia::bench
