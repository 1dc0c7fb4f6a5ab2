// quorvia-bench PROGRAM_FOLDER [launch|windows|growth]... [WINDOW...]: measures the program's speed against the
// limits that a class can live with, in every exercise window or in those named, and fails when a figure is over its
// limit. It needs a display to itself; scripts/bench provides one.

#include <QApplication>
#include <QRegularExpression>

#include "bench/bench.h"
#include "core/files/settings_file.h"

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
  if (wants("growth")) {
    bench::MeasureTextFiles();
    bench::MeasureGrowth(program_dir);
  }
  return bench::AnyOverLimit() ? 1 : 0;
}
