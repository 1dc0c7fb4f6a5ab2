#include <QProcess>

#include "support/testing.h"

namespace quorvia {
namespace {

// Where there is no display, the program says what it needs, and not in the abort of Qt that blames the installation.
TEST(NoDisplay, TheProgramSaysThatItNeedsAGraphicalSession) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(variable);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(ProgramDir() + "/quorvia", {"bài.math"});
  ASSERT_TRUE(program.waitForFinished());
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
  EXPECT_EQ(program.readAllStandardError().toStdString(),
            "Quorvia needs a graphical session: start it on the desktop, or where DISPLAY names one.\n");
}

}  // namespace
}  // namespace quorvia
