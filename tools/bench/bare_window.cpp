// The least that a Qt program can be: the yardstick for Quorvia's launch time and memory.

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "platform/look.h"

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.setPalette(quorvia::colour::kBoard);
  window.setGeometry(window.screen()->availableGeometry());
  window.show();
  return QApplication::exec();
}
