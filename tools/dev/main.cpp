// quorvia-dev: a way into the program for whoever develops it. It is no part of what a teacher gets.

#include <QApplication>

#include <cstdio>
#include <memory>
#include <string_view>

#include "dev/calls.h"

namespace quorvia::dev {
namespace {

// Decides how Run sets up Qt: no GUI application, one drawn offscreen unless --show is given, or
// one on the real display.
enum class Needs { NoWindows, UnseenWindows, Display };

struct Call {
  std::string_view Name;
  const char* Usage;
  Needs Environment;
  int (*Run)(Arguments&);
};

constexpr Call kCalls[] = {
    {"problems", "--list | CODE [--seed S] [--count N] [--grade G]", Needs::NoWindows, ProblemsCall},
    {"lesson", "IN [OUT]", Needs::NoWindows, LessonCall},
    {"words", "< NUMBERS (one a line)", Needs::NoWindows, WordsCall},
    {"open", "ACTION [--teacher] [--seed S] [--grade G]", Needs::Display, OpenCall},
    {"monkey", "ACTION... | --all [--seed S] [--count N] [--grade G] [--screen WxH]", Needs::UnseenWindows, MonkeyCall},
    {"catalogue-editor", "[--seed S]", Needs::Display, CatalogueEditorCall},
    {"menus", "[--seed S]", Needs::Display, MenusCall},
    {"where", "ACTION... | --all [--no-tests]", Needs::UnseenWindows, WhereCall},
    {"play",
     "ACTION... | --all [--seed S] [--count N] [--grade G] [--teacher] [--every-code] [--shots DIR] [--texts] "
     "[--redo-right] [--screen WxH] [--input \"A;B;...\"]... [--answer \"A;B{Tab};...\"]...",
     Needs::UnseenWindows, PlayCall},
};

// %s reads Name.data() up to a null, which a string_view does not promise; the literals of the
// table have one, and a new Name must too.
void PrintUsage(const Call& call) { std::fprintf(stderr, "usage: quorvia-dev %s %s\n", call.Name.data(), call.Usage); }

// argc is a reference because Qt keeps referring to it for as long as the application lives.
int Run(const Call& call, int& argc, char** argv) {
  QStringList words;
  // Copied before the application exists, since Qt removes the options it knows from argv. Index 2
  // skips the program and the call's name.
  for (int i = 2; i < argc; ++i) words.append(QString::fromUtf8(argv[i]));
  Arguments arguments(words);

  // --show lets one watch, and hear, what a robot does.
  if (call.Environment == Needs::UnseenWindows && !arguments.TakeFlag("--show"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform must be set before this line, as Qt reads QT_QPA_PLATFORM when the application is
  // built.
  const auto application = call.Environment == Needs::NoWindows ? std::make_unique<QCoreApplication>(argc, argv)
                                                                : std::make_unique<QApplication>(argc, argv);
  try {
    return call.Run(arguments);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "quorvia-dev: %s\n", error.what());
    PrintUsage(call);
    return 2;
  }
}

}  // namespace
}  // namespace quorvia::dev

int main(int argc, char** argv) {
  using namespace quorvia::dev;
  for (const Call& call : kCalls) {
    // Tests argc first, since argv[1] is null without a call name.
    if (argc > 1 && call.Name == argv[1]) return Run(call, argc, argv);
  }
  if (argc > 1) std::fprintf(stderr, "quorvia-dev: unknown call %s\n", argv[1]);
  for (const Call& call : kCalls) PrintUsage(call);
  return 2;
}
