#include <QApplication>

#include "support/testing.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // Run by hand, outside ctest, where the system names no session folder, a test keeps its session in the build folder.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", QUORVIA_SESSION_DIR);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
