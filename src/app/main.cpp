#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/program.h"
#include "platform/desktop/font_reading.h"
#include "platform/look.h"
#include "shell/start_up.h"

namespace {

// Without a display Qt ends the program in an abort that blames its installation. A platform named for Qt, such as
// offscreen, is Qt's to check.
bool HasDisplay(int argc, char** argv) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (const char* value = std::getenv(variable); value && *value) return true;
  }
  for (int index = 1; index < argc; ++index) {
    if (std::string_view(argv[index]) == "-platform") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using quorvia::Face, quorvia::TextStyle;
  if (!HasDisplay(argc, argv)) {
    std::fputs("Quorvia needs a graphical session: start it on the desktop, or where DISPLAY names one.\n", stderr);
    return EXIT_FAILURE;
  }
  quorvia::FontReading fonts;
  const QApplication application(argc, argv);
  fonts.Prepare({TextStyle{.Typeface = Face::Friendly}.Font(), TextStyle{.Typeface = Face::Serif}.Font(),
                 TextStyle{.Typeface = Face::Sans}.Font()});
  quorvia::RunContext context{.AppDir = QApplication::applicationDirPath()};
  quorvia::Program program(context, {}, quorvia::Program::FormLook::WithTheShell);
  // The whole command line is the lesson's path, so one with blanks needs no quotes.
  const int status = quorvia::RunShell(program.Room(), QApplication::arguments().mid(1).join(' '));
  fonts.Finish();
  return status;
}
