// quorvia-content STEP SOURCE_FOLDER PROGRAM_FOLDER: run by the build to turn content/ into the program's files.

#include <QGuiApplication>

#include <cstdio>
#include <string_view>

#include "content/files.h"
#include "content/steps.h"

namespace {

using namespace quorvia::content;

// Ties the first argument of the command line to the function it runs.
struct Step {
  std::string_view Name;
  void (*Run)(const QDir& source, const QDir& program);
};

constexpr Step kSteps[] = {
    {"catalogue", BuildCatalogue}, {"copy", CopyTree},       {"help", CopyHelp},        {"emoji", RenderEmoji},
    {"tunes", SynthesiseTunes},    {"speech", RecordSpeech}, {"lessons", BuildLessons}, {"tables", BuildTables},
};

}  // namespace

int main(int argc, char** argv) {
  // Must precede the application object, which picks its platform plugin on construction.
  // Offscreen lets pictures be drawn without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication application(argc, argv);
  for (const Step& step : kSteps) {
    // The count is tested first, so argv[1] is not read when it is absent. A wrong count matches
    // no step and falls through to the usage text and exit code 2.
    if (argc != 4 || step.Name != argv[1]) continue;
    try {
      step.Run(QDir(QString::fromUtf8(argv[2])), QDir(QString::fromUtf8(argv[3])));
      return 0;
    } catch (const ContentError& error) {
      std::fprintf(stderr, "quorvia-content: %s\n", error.what());
      return 1;
    }
  }
  std::fputs("usage: quorvia-content STEP SOURCE_FOLDER PROGRAM_FOLDER\n", stderr);
  return 2;
}
