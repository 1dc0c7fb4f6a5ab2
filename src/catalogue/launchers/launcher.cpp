#include "catalogue/launchers/launcher.h"

namespace quorvia {
namespace {

void BeginRun(const QString& action, RunContext& context) {
  // FCU5110 is a second name of FCU5109.
  context.ActionCode = action == "FCU5110" ? "FCU5109" : action;
  if (action == "2106c" || action == "3201" || action == "3215") context.Score = context.ScoreAtLastReward = 0;
  if (action == "1240a") context.InputKindCode = "1";
  if (action == "1240b") context.InputKindCode = "2";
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
  if (fresh) BeginRun(launcher.Action, context);

  const Exercise exercise =
      launcher.Choices.Pick(SelectEntry(launcher, context), context.Random, context.PresentationTurn);
  if (fresh || launcher.Then == AfterDecline::SelectAgain) context.ProblemCode = exercise.ProblemCode;
  return exercise.Window;
}

}  // namespace quorvia
