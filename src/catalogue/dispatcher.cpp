/*
 * Finds the launcher for an action code and runs its windows one after another until one is closed
 * or no further window is offered. The launchers sit in a table built on first use and unchanged
 * afterwards. Launch, the host and the windows exchange state through the RunContext, so its
 * fields must be set before the call that reads them. The remaining functions answer questions
 * from the same table.
 */
#include "catalogue/dispatcher.h"

#include <QHash>
#include <QSet>

#include <algorithm>

#include "catalogue/launchers/launcher.h"

namespace quorvia {
namespace {

// A damaged lesson may hold a code of any length, whose message would not fit on the screen.
constexpr int kLongestShownCode = 24;

struct ActionTable {
  QStringList Codes;
  QHash<QString, Launcher> Launchers;
};

ActionTable MakeActionTable() {
  ActionTable table;
  for (const auto& launchers : {FixedLaunchers(), VariantLaunchers(), ReviewLaunchers()}) {
    for (const Launcher& launcher : launchers) {
      table.Codes.append(launcher.Action.Code);
      // Inserting a code again replaces its launcher, so the last one wins, while Codes would list
      // the code twice.
      table.Launchers.insert(launcher.Action.Code, launcher);
    }
  }
  return table;
}

const ActionTable& Actions() {
  static const ActionTable table = MakeActionTable();
  return table;
}

// The code must match exactly, including case and spaces. The pointer stays valid because the
// table is static and never changes.
const Launcher* FindLauncher(const QString& action) {
  const auto found = Actions().Launchers.find(action);
  return found == Actions().Launchers.end() ? nullptr : &*found;
}

// With a single window, front and back are the same, so the window follows itself. The launcher
// must have at least one.
QString OtherWindow(const Launcher& launcher, const QString& window) {
  const QStringList windows = launcher.Choices.Windows();
  return window == windows.front() ? windows.back() : windows.front();
}

QStringList CodesShownIn(const Launcher& launcher, const QString& window) {
  QStringList codes;
  for (const Exercise& exercise : launcher.Choices.Exercises()) {
    if (exercise.Window == window && !codes.contains(exercise.ProblemCode)) codes.append(exercise.ProblemCode);
  }
  return codes;
}

// False when the host lacks a window of the run.
bool Run(RunContext& context, ActionHost& host, const Launcher& launcher) {
  context.RepeatAction = true;
  context.PresentationTurn = 0;
  bool handed_over = false;
  for (std::optional<QString> window = Launch(launcher, context); window;) {
    context.RepeatAction = true;
    context.TakesOverExercise = handed_over;
    context.ItemCodes = CodesShownIn(launcher, *window);
    const std::optional<WindowEnd> end = host.ShowWindow(*window);
    // Cleared before the missing window is handled, so the flag does not outlive the run.
    context.TakesOverExercise = false;
    if (!end) return false;
    if (*end == WindowEnd::Closed) break;
    // Launch receives the context below, so this must be set first. Suppose A hands over: B opens
    // with TakesOverExercise true. If B is then declined, RepeatAction turns false and Launch
    // chooses what follows.
    context.RepeatAction = *end != WindowEnd::Declined;
    handed_over = *end == WindowEnd::HandedOver;
    window = handed_over ? OtherWindow(launcher, *window) : Launch(launcher, context);
  }
  return true;
}

}  // namespace

void StartAction(RunContext& context, ActionHost& host, const QString& code) {
  // The caller's text may well be context.ActionCode, which the run overwrites.
  const QString not_listed =
      code.trimmed().isEmpty()
          ? QString("Mục này của bài học chưa có mã dạng toán.")
          : QString("Chương trình chưa có dạng toán mang mã “%1”.").arg(code.left(kLongestShownCode));
  const Launcher* launcher = FindLauncher(code);
  // The same message serves an unknown code and a window that turns out to be missing, even after
  // others were shown.
  if (!launcher || !Run(context, host, *launcher)) host.ShowMessage(not_listed);
}

std::optional<QString> RedrawVariant(RunContext& context) {
  const Launcher* launcher = FindLauncher(context.ActionCode);
  // Checked before Draw, so that other actions leave both Random and ProblemCode untouched.
  if (!launcher || launcher->SelectBy != Selection::DrawEveryProblem) return std::nullopt;
  const Exercise variant = launcher->Choices.Draw(context.Random);
  context.ProblemCode = variant.ProblemCode;
  return variant.Window;
}

QStringList ActionCodes() { return Actions().Codes; }

QStringList WindowsOf(const QString& action) {
  const Launcher* launcher = FindLauncher(action);
  return launcher ? launcher->Choices.Windows() : QStringList();
}

QStringList ItemCodesOf(const QString& action, const QString& window) {
  const Launcher* launcher = FindLauncher(action);
  return launcher ? CodesShownIn(*launcher, window) : QStringList();
}

QStringList ActionsForUnplayedWindows(const QStringList& actions, const QStringList& played) {
  QSet<QString> opened;
  for (const QString& action : played) {
    for (const QString& window : WindowsOf(action)) opened.insert(window);
  }
  QStringList taken;
  for (const QString& action : actions) {
    const QStringList windows = WindowsOf(action);
    // An unknown code has no windows, for which all_of is true, so it is skipped. If A was played,
    // X opens A, Y opens A and B, and Z opens B, then Y alone is taken.
    if (std::ranges::all_of(windows, [&](const QString& window) { return opened.contains(window); })) continue;
    taken.append(action);
    for (const QString& window : windows) opened.insert(window);
  }
  return taken;
}

}  // namespace quorvia
