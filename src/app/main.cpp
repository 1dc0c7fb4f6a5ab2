#include <QApplication>

#include "app/program.h"
#include "platform/desktop/font_reading.h"
#include "platform/look.h"
#include "shell/start_up.h"

int main(int argc, char** argv) {
  using quorvia::Face, quorvia::TextStyle;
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
