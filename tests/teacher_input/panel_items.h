#pragma once

#include <map>
#include <vector>

#include "catalogue/dispatcher.h"
#include "generators/problem_data.h"
#include "services/frame/exercise_list.h"
#include "support/action_runs.h"
#include "teacher_input/input_dialog.h"

namespace quorvia {

// An item that a launcher hands to a window with a panel, with an action that plays it; its panel keeps the bounds of
// the item's draws, or where the window draws the numbers, of its grade.
struct PanelItem {
  QString Window;
  InputRequest Panel;
  QString Code;
  QString Action;
  bool OfItem = true;
  bool Drawn = true;  // a generator draws the item's problems, which otherwise its window makes
};

// Every window with the problem codes that the launchers hand it, each with an action that hands it, declining many
// times so that the draws and turns of every launcher come round; `app_dir` is the program folder that they play from.
inline std::map<QString, std::map<QString, QString>> CodesOfWindows(const QString& app_dir = {}) {
  struct Recorder final : ActionHost {
    std::optional<WindowEnd> ShowWindow(const QString& id) override {
      codes[id].emplace(context.ProblemCode, context.ActionCode);
      return declines-- > 0 ? WindowEnd::Declined : WindowEnd::Closed;
    }
    void ShowMessage(const QString&) override {}
    RunContext context;
    std::map<QString, std::map<QString, QString>> codes;
    int declines = 0;
  } recorder;
  recorder.context = {.AppDir = app_dir, .Random = RandomSource(1)};
  for (const QString& action : ActionCodes()) {
    for (int run = 0; run < RunsToComeRound(action); ++run) {
      recorder.declines = 300;
      StartAction(recorder.context, recorder, action);
    }
  }
  return recorder.codes;
}

// Every item of a window with a panel; where `drawn_only`, only those whose problem code a generator fills.
inline std::vector<PanelItem> ItemsOfPanels(const ExerciseList& exercises, Classroom& room, bool drawn_only = true) {
  const QStringList generated = ProblemCodes();
  std::vector<PanelItem> items;
  for (const auto& [id, codes] : CodesOfWindows()) {
    const std::optional<InputRequest> request = exercises.Make(id, room)->Options().Input;
    if (!request) continue;
    for (const auto& [code, action] : codes) {
      const bool drawn = generated.contains(code);
      if (drawn || !drawn_only) items.push_back({id, *request, code, action, KeepsItemBounds(*request), drawn});
    }
  }
  return items;
}

}  // namespace quorvia
