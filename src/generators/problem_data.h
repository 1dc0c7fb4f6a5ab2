#pragma once

#include <QStringList>

#include <optional>

#include "core/run_context.h"
#include "core/source_place.h"

namespace quorvia {

// Counts a new problem and lets the case of `code` fill the current problem. A code that no generator fills is a fault:
// a window that makes its own data says so (`MakesOwnProblems`). No code, as in a window opened to be posed a problem,
// only counts and clears.
void MakeProblemData(RunContext& context, const QString& code);

QStringList ProblemCodes();
// Where the generator of the code enters itself; none for a code that no generator fills.
std::optional<SourcePlace> ProblemCodePlace(const QString& code);

}  // namespace quorvia
