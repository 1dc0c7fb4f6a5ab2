/*
 * Starts a launcher's run while RepeatAction is set, and otherwise carries it on after a decline.
 * Launch selects an entry and lets Pick settle its code and window.
 */
#include "catalogue/launchers/launcher.h"

namespace quorvia {
namespace {

void BeginRun(const Launcher& launcher, RunContext& context) {
  const RunStart& start = launcher.Start;
  context.ActionCode = start.StoredAction.isEmpty() ? launcher.Action.Code : start.StoredAction;
  if (start.ResetsScore) context.Score = context.ScoreAtLastReward = 0;
}

int SelectEntry(const Launcher& launcher, RunContext& context) {
  if (launcher.SelectBy == Selection::Turn) return AdvanceTurn(context.PresentationTurn, launcher.Choices.Count());
  const int number = launcher.Choices.DrawNumber(context.Random);
  if (launcher.SelectBy == Selection::DrawAsTurn) context.PresentationTurn = number;
  return number;
}

}  // namespace

std::optional<QString> Launch(const Launcher& launcher, RunContext& context) {
  const bool fresh = context.RepeatAction;
  if (!fresh && launcher.Then == AfterDecline::End) return std::nullopt;
  if (fresh) BeginRun(launcher, context);

  // The turn is passed by reference, so Pick sees the value that SelectEntry has just left, in
  // whatever order the arguments are evaluated.
  const Exercise exercise =
      launcher.Choices.Pick(SelectEntry(launcher, context), context.Random, context.PresentationTurn);
  if (fresh || launcher.Then == AfterDecline::SelectAgain) context.ProblemCode = exercise.ProblemCode;
  return exercise.Window;
}

}  // namespace quorvia
