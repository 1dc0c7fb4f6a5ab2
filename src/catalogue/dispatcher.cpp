#include "catalogue/dispatcher.h"

#include <QHash>

#include "catalogue/launchers/launcher.h"

namespace quorvia {
namespace {

struct ActionTable {
  QStringList Codes;
  QHash<QString, Launcher> Launchers;
};

ActionTable MakeActionTable() {
  ActionTable table;
  for (const auto& launchers : {FixedLaunchers(), VariantLaunchers(), ReviewLaunchers()}) {
    for (const Launcher& launcher : launchers) {
      table.Codes.append(launcher.Action);
      table.Launchers.insert(launcher.Action, launcher);
    }
  }
  return table;
}

const ActionTable& Actions() {
  static const ActionTable table = MakeActionTable();
  return table;
}

const Launcher* FindLauncher(const QString& action) {
  const auto found = Actions().Launchers.find(action);
  return found == Actions().Launchers.end() ? nullptr : &*found;
}

// False when the host lacks a window of the run.
bool Run(RunContext& context, ActionHost& host, const Launcher& launcher) {
  context.RepeatAction = true;
  context.PresentationTurn = 0;
  while (const std::optional<QString> window = Launch(launcher, context)) {
    context.RepeatAction = true;
    const std::optional<WindowEnd> end = host.ShowWindow(*window);
    if (!end) return false;
    if (*end != WindowEnd::Declined) break;
    context.RepeatAction = false;
  }
  return true;
}

}  // namespace

void StartAction(RunContext& context, ActionHost& host, const QString& code) {
  // The caller's text may well be context.ActionCode, which the run overwrites.
  const QString not_listed = "Action = " + code + " chua co trong danh sach.";
  const Launcher* launcher = FindLauncher(code);
  if (!launcher || !Run(context, host, *launcher)) host.ShowMessage(not_listed);
}

QStringList ActionCodes() { return Actions().Codes; }

QStringList WindowsOf(const QString& action) {
  const Launcher* launcher = FindLauncher(action);
  return launcher ? launcher->Choices.Windows() : QStringList();
}

}  // namespace quorvia
