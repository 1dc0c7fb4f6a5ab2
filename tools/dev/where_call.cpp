// quorvia-dev where: the places in the sources of each piece of an exercise.
//
// The launcher row, the windows, the generators and the input panels are read from the program's own tables, which
// note where each entry is added (`SourcePlace`), so that they cannot go stale; so are the menus that hold the action.
// The line of a menu row, of a row of a table that is added in a loop, the check that a row of the entry panels
// names, the models that a window's file includes from its folder, the catalogue line and the tests that name the
// exercise are found in the source tree, when the program was built from one that is still there: the compiler
// places the rows of nested lists at the end of the list, and the rest is text that the program does not hold.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <set>

#include "app/program.h"
#include "catalogue/dispatcher.h"
#include "catalogue/launchers/launcher.h"
#include "catalogue/menus/menu_tables.h"
#include "dev/calls.h"
#include "generators/problem_data.h"
#include "teacher_input/input_dialog.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::dev {
namespace {

const QString kSourceTree = QStringLiteral(QUORVIA_SOURCE_DIR);

struct Line {
  QString File;
  int Number = 0;
  QString Text;
};

// The lines of the files under `folder` of the source tree, by file name, read once.
const std::vector<Line>& LinesUnder(const QString& folder) {
  static std::map<QString, std::vector<Line>> read;
  auto [found, added] = read.try_emplace(folder);
  if (added) {
    QDirIterator files(kSourceTree + '/' + folder, {"*.cpp", "*.h", "*.txt"}, QDir::Files,
                       QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext()) paths.append(files.next());
    paths.sort();
    for (const QString& path : paths) {
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QString relative = QDir(kSourceTree).relativeFilePath(path);
      int number = 0;
      for (const QString& text : QString::fromUtf8(file.readAll()).split(u'\n')) {
        found->second.push_back({relative, ++number, text});
      }
    }
  }
  return found->second;
}

bool HasSourceTree() { return QFileInfo::exists(kSourceTree + "/content/catalogue/README.md"); }

// What is found of one action, and what is missing that it should have.
class Report {
 public:
  explicit Report(const QString& action) : action_(action) {}

  void Add(const QString& piece, const QString& what, const QString& place) {
    PrintLine(QString("  %1 %2 %3").arg(piece, -10).arg(what, -12).arg(place).trimmed());
  }
  void Miss(const QString& piece, const QString& what) {
    Add(piece, what, "MISSING");
    missing_ = true;
  }
  bool IsWhole() const { return !missing_; }

 private:
  QString action_;
  bool missing_ = false;
};

const Launcher* LauncherOf(const QString& action) {
  static const std::vector<Launcher> launchers = [] {
    std::vector<Launcher> all;
    for (const auto& table : {FixedLaunchers(), VariantLaunchers(), ReviewLaunchers()}) {
      all.insert(all.end(), table.begin(), table.end());
    }
    return all;
  }();
  for (const Launcher& launcher : launchers) {
    if (launcher.Action.Code == action) return &launcher;
  }
  return nullptr;
}

// The lines of one file of the source tree, or none without it.
std::vector<Line> LinesOf(const QString& file) {
  std::vector<Line> lines;
  const QString folder = file.section('/', 0, -2);
  for (const Line& line : LinesUnder(folder)) {
    if (line.File == file) lines.push_back(line);
  }
  return lines;
}

QString LineText(const Line& line) { return line.File + ':' + QString::number(line.Number); }

// A table whose rows are added in a loop has the loop's line noted for every row: there the first line of the same
// file that names `key` in a string is the row's, if the source tree is there.
QString RowPlace(const SourcePlace& place, const QString& key, const Line** row = nullptr) {
  const QString noted = PlaceText(place);
  const QString file = noted.section(':', 0, 0);
  const int number = noted.section(':', 1).toInt();
  const QRegularExpression names('"' + QString(R"([^"]*\b)") + QRegularExpression::escape(key) + R"(\b[^"]*")");
  static std::vector<Line> lines;
  lines = LinesOf(file);
  const auto at = [&](int wanted) { return std::ranges::find(lines, wanted, &Line::Number); };
  if (at(number) == lines.end() || !at(number)->Text.contains("for (")) return noted;
  const auto found = std::ranges::find_if(lines, [&](const Line& line) { return names.match(line.Text).hasMatch(); });
  if (found == lines.end()) return noted;
  if (row) *row = &*found;
  return LineText(*found);
}

// The check that a row of a table of panels names, and the line of its definition under the checks.
void AddCheck(Report& report, const Line& row) {
  static const QRegularExpression named(R"(\b(Check[A-Z]\w*)\b)");
  const std::vector<Line> lines = LinesOf(row.File);
  const auto first = std::ranges::find(lines, row.Number, &Line::Number);
  for (auto line = first; line != lines.end() && line - first < 3; ++line) {
    const QRegularExpressionMatch match = named.match(line->Text);
    if (!match.hasMatch()) continue;
    const QRegularExpression defined(R"(^\S.*\b)" + match.captured(1) + R"(\()");
    for (const Line& each : LinesUnder("src/teacher_input/checks")) {
      if (each.File.endsWith(".cpp") && defined.match(each.Text).hasMatch()) {
        report.Add("check", match.captured(1), LineText(each));
        return;
      }
    }
    break;
  }
  report.Miss("check", row.File.section('/', -1) + ':' + QString::number(row.Number));
}

// The models of a window, with the pieces that its topic shares: the headers that its file includes from its own
// folder, other than its own and the topic's list of windows. No table holds them, so they are read from its file.
void AddModels(Report& report, const SourcePlace& window) {
  const QString file = PlaceText(window).section(':', 0, 0);
  const QString folder = file.section('/', 0, -2).mid(QString("src/").size());
  static const QRegularExpression include(R"re(^#include "([^"]+)")re");
  for (const Line& line : LinesOf(file)) {
    const QString header = include.match(line.Text).captured(1);
    if (header.isEmpty() || header.section('/', 0, -2) != folder || header.endsWith("_exercises.h")) continue;
    if (header.section('/', -1).section('.', 0, 0) == file.section('/', -1).section('.', 0, 0)) continue;
    report.Add("model", header.section('/', -1), "src/" + header);
  }
}

constexpr auto kMenuFile = "src/catalogue/menus/menu_tables.cpp";

// The line of the menu tables that names the action, or the file alone without the source tree.
QString MenuRowPlace(const QString& action) {
  for (const Line& line : LinesUnder("src/catalogue/menus")) {
    if (line.File == kMenuFile && line.Text.contains('"' + action + '"')) {
      return line.File + ':' + QString::number(line.Number);
    }
  }
  return kMenuFile;
}

void AddMenuRows(Report& report, const QString& action) {
  const auto add = [&](const MenuTable& table, const QString& menu) {
    for (const MenuTableRow& row : table) {
      if (action == row.Code) report.Add("menu", menu, MenuRowPlace(action));
    }
  };
  for (int index = 0; index < std::ssize(LessonMenuTables()); ++index) {
    add(LessonMenuTables()[index], QString("lesson %1").arg(index));
  }
  for (const auto& [code, table] : VariantMenuTables()) add(table, "mnuOf" + code);
}

// The lines of tests/ that name one of `names` in quotes: the invariants rows of its problem codes and the tests that
// play its windows by hand.
void AddTests(Report& report, const QStringList& names) {
  for (const Line& line : LinesUnder("tests")) {
    for (const QString& name : names) {
      if (line.Text.contains('"' + name + '"')) {
        report.Add("test", name, line.File + ':' + QString::number(line.Number));
        break;
      }
    }
  }
}

bool Where(const QString& action, Program& program, bool with_tests) {
  Report report(action);
  PrintLine(action);
  const Launcher* launcher = LauncherOf(action);
  if (!launcher) {
    report.Miss("launcher", "");
    return false;
  }
  if (HasSourceTree()) {
    const QRegularExpression line("^" + QRegularExpression::escape(action) + R"(\s*\|)");
    const auto catalogue = std::ranges::find_if(LinesUnder("content/catalogue"),
                                                [&](const Line& each) { return line.match(each.Text).hasMatch(); });
    if (catalogue == LinesUnder("content/catalogue").end()) {
      report.Miss("catalogue", "");
    } else {
      report.Add("catalogue", "", catalogue->File + ':' + QString::number(catalogue->Number));
    }
  }
  report.Add("launcher", "", PlaceText(launcher->Action.Row));

  std::set<QString> drawing;  // the windows that take their problems from generators
  QStringList names{action};
  for (const QString& id : launcher->Choices.Windows()) {
    names.append(id);
    if (!program.Exercises().Has(id)) {
      report.Miss("window", id);
      continue;
    }
    report.Add("window", id, PlaceText(program.Exercises().PlaceOf(id)));
    if (HasSourceTree()) AddModels(report, program.Exercises().PlaceOf(id));
    const auto window = program.Exercises().Make(id, program.Room());
    if (!window->Options().MakesOwnProblems) drawing.insert(id);
    if (const std::optional<InputRequest>& input = window->Options().Input) {
      const std::optional<SourcePlace> panel = InputPanelPlace(*input);
      const QString name = input::NameOf(*input);
      if (!panel) {
        report.Miss("panel", name);
        continue;
      }
      const Line* row = nullptr;
      report.Add("panel", name, HasSourceTree() ? RowPlace(*panel, name.section(' ', -1), &row) : PlaceText(*panel));
      if (row) AddCheck(report, *row);
    }
  }
  std::set<QString> reported;
  for (const auto& [code, window] : launcher->Choices.Exercises()) {
    if (code.isEmpty()) continue;
    names.append(code);
    const std::optional<SourcePlace> generator = ProblemCodePlace(code);
    if (generator && reported.insert(code).second) {
      report.Add("generator", code, HasSourceTree() ? RowPlace(*generator, code) : PlaceText(*generator));
    } else if (!generator && drawing.contains(window)) {
      report.Miss("generator", code + " for " + window);
    }
  }
  AddMenuRows(report, action);
  if (with_tests && HasSourceTree()) {
    names.removeDuplicates();
    AddTests(report, names);
  }
  return report.IsWhole();
}

}  // namespace

int WhereCall(Arguments& arguments) {
  const bool all = arguments.TakeFlag("--all");
  const bool with_tests = !arguments.TakeFlag("--no-tests");
  const QStringList actions = all ? ActionCodes() : arguments.Rest(1, 1000);
  if (all) arguments.Rest(0, 0);
  RunContext context = arguments.TakeContext();
  Program program(context);
  if (!HasSourceTree())
    PrintLine("(no source tree at " + kSourceTree + ": the catalogue lines and tests are left out)");
  int incomplete = 0;
  for (const QString& action : actions) incomplete += Where(action, program, with_tests) ? 0 : 1;
  if (incomplete > 0) PrintLine(QString("%1 of %2 actions lack a piece").arg(incomplete).arg(actions.size()));
  return incomplete == 0 ? 0 : 1;
}

}  // namespace quorvia::dev
