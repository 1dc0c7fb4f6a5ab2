// quorvia-dev where: the places in the sources of each piece of an exercise.
//
// The launcher row, the windows, the generators and the input panels are read from the program's own tables, which
// note where each entry is added (`SourcePlace`), so that they cannot go stale; so are the menus that hold the action.
// Each is named at the line that names it: the noted line, or where a table adds its rows in a loop or the compiler
// notes the rows of a long list at its end, the nearest line of the same file that names the piece, which is then
// missing if there is none. The line of a menu row, the check that a row of the entry panels names, the models of a
// window, the catalogue line and the tests that name the exercise are found in the source tree, when the program was
// built from one that is still there, since they are text that the program does not hold.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <set>

#include "app/program.h"
#include "catalogue/dispatcher.h"
#include "catalogue/launchers/launcher.h"
#include "catalogue/menus/menu_tables.h"
#include "core/source_place.h"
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

// The lines of one file of the source tree, or none without it, read once.
const std::vector<Line>& LinesOf(const QString& file) {
  static std::map<QString, std::vector<Line>> read;
  auto [found, added] = read.try_emplace(file);
  if (added) {
    for (const Line& line : LinesUnder(file.section('/', 0, -2))) {
      if (line.File == file) found->second.push_back(line);
    }
  }
  return found->second;
}

QString LineText(const Line& line) { return line.File + ':' + QString::number(line.Number); }

// Whether a line names a piece: `Quoted` where a text in quotes on it holds the piece's name as a word (the codes of
// a row stand in one text, separated by blanks), `Stem` where a word of such a text, up to a placeholder such as
// "%1", begins the code of a row that builds its codes from a stem, `Word` where it names a class or an enumerator.
enum class Naming { Quoted, Stem, Word };
// A stem names a grade, a term and more, so that a letter alone, as the "P" of every drill, names no row.
constexpr qsizetype kShortestStem = 4;

bool Names(const QString& text, const QString& name, Naming naming) {
  if (naming == Naming::Stem ? !text.contains(name.left(kShortestStem)) : !text.contains(name)) return false;
  if (naming == Naming::Word) {
    return QRegularExpression(R"re((?<![\w:]))re" + QRegularExpression::escape(name) + R"(\b)").match(text).hasMatch();
  }
  static const QRegularExpression quoted(R"re("((?:[^"\\]|\\.)*)")re");
  for (const QRegularExpressionMatch& match : quoted.globalMatch(text)) {
    const QStringList words = match.captured(1).split(u' ', Qt::SkipEmptyParts);
    // A text of several words names codes only where each word is one, not where it is a sentence or a sum.
    static const QRegularExpression code(R"(^[\w#|%]+$)");
    if (words.size() > 1 && !std::ranges::all_of(words, [](const QString& w) { return code.match(w).hasMatch(); })) {
      continue;
    }
    for (const QString& word : words) {
      if (naming == Naming::Quoted && word == name) return true;
      const QString stem = word.section(u'%', 0, 0);
      if (naming == Naming::Stem && stem.size() >= kShortestStem && stem != name && name.startsWith(stem)) return true;
    }
  }
  return false;
}

// The line that names a piece, from the place that its table noted: that place where its line names the piece, or else
// the line of the same file nearest to it that does. A table whose rows are added in a loop notes the loop's line,
// and the compiler notes the rows of a long list at its end; a row that builds its codes from a stem names only the
// stem. Each way of naming in `namings` is tried on every line before the next. None without the source tree, or
// where no line of the file names the piece.
std::optional<Line> RowOf(const SourcePlace& place, const QString& name, std::initializer_list<Naming> namings) {
  const QString noted = PlaceText(place);
  const std::vector<Line>& lines = LinesOf(noted.section(':', 0, 0));
  const int number = noted.section(':', 1).toInt();
  const auto at = std::ranges::find(lines, number, &Line::Number);
  if (at != lines.end() && std::ranges::any_of(namings, [&](Naming naming) { return Names(at->Text, name, naming); })) {
    return *at;
  }
  for (const Naming naming : namings) {
    const Line* nearest = nullptr;
    for (const Line& line : lines) {
      if (!Names(line.Text, name, naming)) continue;
      if (!nearest || std::abs(line.Number - number) < std::abs(nearest->Number - number)) nearest = &line;
    }
    if (nearest) return *nearest;
  }
  return std::nullopt;
}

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
  // A piece at the line that names it, found from the place that its table noted; missing where no line of that file
  // names it.
  std::optional<Line> AddAt(const QString& piece, const QString& what, const SourcePlace& place, const QString& name,
                            std::initializer_list<Naming> namings) {
    if (!HasSourceTree()) {
      Add(piece, what, PlaceText(place));
      return std::nullopt;
    }
    const std::optional<Line> row = RowOf(place, name, namings);
    row ? Add(piece, what, LineText(*row))
        : Miss(piece, (what == name ? what : what + " (" + name + ")") + " not named in " + PlaceText(place));
    return row;
  }
  bool IsWhole() const { return !missing_; }

 private:
  QString action_;
  bool missing_ = false;
};

// "TeacherPanel::Litres": the enumerator of a named panel, as its row of the panel keys writes it.
QString PanelEnumerator(TeacherPanel panel) {
  const input::PanelKey& key = input::KeyOf(panel);
  static const QRegularExpression row(R"(\bInput(\w+)\((TeacherPanel::\w+), (\d+)\))");
  for (const Line& line : LinesOf("src/teacher_input/form/panel_keys.h")) {
    const QRegularExpressionMatch match = row.match(line.Text);
    if (match.hasMatch() && "frmInput" + match.captured(1) == key.Dialog && match.captured(3).toInt() == key.Number) {
      return match.captured(2);
    }
  }
  return key.Dialog + QString(' ') + QString::number(key.Number);
}

// The enumerator of a kind of the entry rows, as its row of `kEntryPanels` names it.
QString EntryPanelEnumerator(EntryPanel kind) {
  static const QRegularExpression row(R"re(\{(EntryPanel::\w+), "(\w+)"\})re");
  for (const Line& line : LinesOf("src/services/input_request.h")) {
    for (const QRegularExpressionMatch& match : row.globalMatch(line.Text)) {
      if (match.captured(2) == NumberOf(kind)) return match.captured(1);
    }
  }
  return NumberOf(kind);
}

// The check that a row of a table of panels names, and the line of its definition under the checks.
void AddCheck(Report& report, const Line& row) {
  static const QRegularExpression named(R"(\b(Check[A-Z]\w*)\b)");
  const std::vector<Line>& lines = LinesOf(row.File);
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

// The models of a window: the classes of its topic that the window's file names, each declared on no base class (as
// the window and its pieces are not) in a header that includes nothing that draws (platform, art, the frame and the
// blocks of services), among the headers that the file includes from its topic, directly or through others. No table
// holds them, so they are read from the files.
void AddModels(Report& report, const SourcePlace& window) {
  const QString file = PlaceText(window).section(':', 0, 0);
  const QString topic = file.section('/', 0, 2) + '/';
  static const QRegularExpression include(R"re(^#include "([^"]+)")re");
  static const QRegularExpression draws(R"re(^#include "(platform|art|services/frame|services/blocks)/)re");
  static const QRegularExpression declared(R"(^(?:class|struct) (\w+)(?: final)? \{)");
  const std::vector<Line>& window_lines = LinesOf(file);
  const auto named = [&](const QString& name) {
    return std::ranges::any_of(window_lines, [&](const Line& each) {
      return !each.Text.startsWith("#include") && Names(each.Text, name, Naming::Word);
    });
  };
  std::set<QString> seen;
  std::vector<QString> unread{file};
  while (!unread.empty()) {
    const QString reading = unread.back();
    unread.pop_back();
    for (const Line& line : LinesOf(reading)) {
      const QString header = "src/" + include.match(line.Text).captured(1);
      if (!header.startsWith(topic) || !header.endsWith(".h") || !seen.insert(header).second) continue;
      unread.push_back(header);
      const std::vector<Line>& lines = LinesOf(header);
      if (std::ranges::any_of(lines, [](const Line& each) { return draws.match(each.Text).hasMatch(); })) continue;
      for (const Line& each : lines) {
        const QString name = declared.match(each.Text).captured(1);
        if (!name.isEmpty() && named(name)) report.Add("model", name, LineText(each));
      }
    }
  }
}

constexpr auto kMenuFile = "src/catalogue/menus/menu_tables.cpp";

// The menus of a table of the menu tables, each with its lines from the one that opens it, in the order of the table:
// the lesson menus in their order, the variant menus each after the code of the row that opens it. The compiler notes
// the rows of these nested lists at the end of the list, so the menus are read from the file, where each one opens
// an entry of its table at the table's indent.
struct MenuLines {
  QString Key;
  std::vector<Line> Lines;
};

std::vector<MenuLines> MenusOf(const QString& table) {
  static const QRegularExpression opens(R"re(^      \{(?:"([^"]+)", \{)?)re");
  std::vector<MenuLines> menus;
  bool within = false;
  for (const Line& line : LinesOf(kMenuFile)) {
    if (line.Text.contains(table + "()")) within = true;
    if (!within) continue;
    if (line.Text == "  };") break;
    const QRegularExpressionMatch match = opens.match(line.Text);
    if (match.hasMatch()) menus.push_back({match.captured(1), {}});
    if (!menus.empty()) menus.back().Lines.push_back(line);
  }
  return menus;
}

void AddMenuRows(Report& report, const QString& action) {
  const auto add = [&](const MenuTable& table, const QString& menu, const std::vector<Line>* lines) {
    if (std::ranges::none_of(table, [&](const MenuTableRow& row) { return action == row.Code; })) return;
    if (!HasSourceTree()) return report.Add("menu", menu, kMenuFile);
    const auto names = [&](const Line& line) { return Names(line.Text, action, Naming::Quoted); };
    const auto row = lines ? std::ranges::find_if(*lines, names) : std::vector<Line>::const_iterator();
    lines&& row != lines->end() ? report.Add("menu", menu, LineText(*row)) : report.Miss("menu", menu);
  };
  static const std::vector<MenuLines> lesson_menus = MenusOf("LessonMenuTables");
  static const std::vector<MenuLines> variant_menus = MenusOf("VariantMenuTables");
  for (int index = 0; index < std::ssize(LessonMenuTables()); ++index) {
    add(LessonMenuTables()[index], QString("lesson %1").arg(index),
        index < std::ssize(lesson_menus) ? &lesson_menus[index].Lines : nullptr);
  }
  for (const auto& [code, table] : VariantMenuTables()) {
    const auto menu = std::ranges::find(variant_menus, code, &MenuLines::Key);
    add(table, "mnuOf" + code, menu == variant_menus.end() ? nullptr : &menu->Lines);
  }
}

// Whether a line of tests/ names a piece in quotes, outside its comment.
bool TestNames(const Line& line, const QString& name) {
  return line.Text.contains(name) && Names(WithoutComment(line.Text), name, Naming::Quoted);
}

// Whether a row of invariants, which the generators' tests hold every problem of a code to, names the code. The rows
// are in the files of those tests that define a family of them, and each writes out its codes.
bool HasInvariantsRow(const QString& code) {
  static const std::set<QString> written = [] {
    std::set<QString> files;
    for (const Line& line : LinesUnder("tests/generators")) {
      if (line.Text.startsWith("const InvariantFamily ")) files.insert(line.File);
    }
    static const QRegularExpression quoted(R"re("((?:[^"\\]|\\.)*)")re");
    std::set<QString> codes;
    for (const Line& line : LinesUnder("tests/generators")) {
      if (!files.contains(line.File)) continue;
      for (const QRegularExpressionMatch& match : quoted.globalMatch(WithoutComment(line.Text))) {
        for (const QString& word : match.captured(1).split(u' ', Qt::SkipEmptyParts)) {
          if (TestNames(line, word)) codes.insert(word);
        }
      }
    }
    return codes;
  }();
  return written.contains(code);
}

// The lines of tests/ that name one of `names` in quotes: the invariants rows of its problem codes and the tests that
// play its windows by hand.
void AddTests(Report& report, const QStringList& names) {
  for (const Line& line : LinesUnder("tests")) {
    for (const QString& name : names) {
      if (TestNames(line, name)) {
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
  report.AddAt("launcher", "", launcher->Action.Row, action, {Naming::Quoted});

  std::set<QString> drawing;  // the windows that take their problems from generators
  QStringList names{action};
  for (const QString& id : launcher->Choices.Windows()) {
    names.append(id);
    if (!program.Exercises().Has(id)) {
      report.Miss("window", id);
      continue;
    }
    report.AddAt("window", id, program.Exercises().PlaceOf(id), id, {Naming::Quoted});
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
      if (input->Panel == TeacherPanel::ByKind) {
        // A row of the table of entry rows names its check; a richer panel calls its own in its OnAccept.
        static const QRegularExpression table_row(R"(^\s*\{EntryPanel::)");
        const std::optional<Line> row =
            report.AddAt("panel", name, *panel, EntryPanelEnumerator(*input->Kind), {Naming::Word});
        if (row && table_row.match(row->Text).hasMatch()) AddCheck(report, *row);
      } else {
        report.AddAt("panel", name, *panel, PanelEnumerator(input->Panel), {Naming::Word});
      }
    }
  }
  std::set<QString> reported;
  for (const auto& [code, window] : launcher->Choices.Exercises()) {
    if (code.isEmpty()) continue;
    names.append(code);
    const std::optional<SourcePlace> generator = ProblemCodePlace(code);
    if (generator && reported.insert(code).second) {
      report.AddAt("generator", code, *generator, code, {Naming::Quoted, Naming::Stem});
      if (HasSourceTree() && !HasInvariantsRow(code)) report.Miss("invariants", code);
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
