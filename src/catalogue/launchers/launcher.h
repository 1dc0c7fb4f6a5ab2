#pragma once

#include <optional>
#include <vector>

#include "catalogue/launchers/exercise_choices.h"
#include "core/run_context.h"

namespace quorvia {

// How a launcher comes to one of its entries.
enum class Selection {
  Draw,
  DrawAsTurn,        // the number drawn also becomes the PresentationTurn
  DrawEveryProblem,  // and drawn again by the window for its next problems (RedrawVariant)
  Turn,
};

// What a launcher does when the pupil has declined to go on.
enum class AfterDecline {
  End,
  SwitchWindow,  // the problem code stays as the last window left it
  SelectAgain,
};

// What a run of an action sets as it begins, beside its problem code.
struct RunStart {
  QString StoredAction;      // the action code that the run stores, when it is not the row's own
  bool ResetsScore = false;  // the score, and the points toward the next reward, start again from 0
};

// An action code as a row of the action table names it, and where that row stands.
struct ActionName {
  ActionName(const char* code, SourcePlace row = SourcePlace::current()) : Code(code), Row(row) {}
  ActionName(QString code, SourcePlace row) : Code(std::move(code)), Row(row) {}

  QString Code;
  SourcePlace Row;
};

// One row of the action table.
struct Launcher {
  ActionName Action;
  Selection SelectBy;
  AfterDecline Then;
  ExerciseChoices Choices;
  RunStart Start;
};

std::vector<Launcher> FixedLaunchers();
std::vector<Launcher> VariantLaunchers();
std::vector<Launcher> ReviewLaunchers();

// Stores the codes of the next exercise in the context and names its window; nothing when the run is over.
std::optional<QString> Launch(const Launcher& launcher, RunContext& context);

}  // namespace quorvia
