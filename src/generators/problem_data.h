#pragma once

#include <QStringList>

#include "core/run_context.h"

namespace quorvia {

// Counts a new problem and lets the case of `code` fill the current problem. An unknown code only counts and clears:
// its window makes the data itself.
void MakeProblemData(RunContext& context, const QString& code);

QStringList ProblemCodes();

}  // namespace quorvia
