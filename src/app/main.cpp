#include <QApplication>

#include "app/program.h"

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  quorvia::RunContext context{.AppDir = QApplication::applicationDirPath()};
  const quorvia::Program program(context);
}
