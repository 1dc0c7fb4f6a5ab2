#pragma once

#include "teacher_input/checks/entries.h"

// Checks of the problems that are worked on the pocket calculator. They write Operand1Real, Operand2Real and
// ResultReal.
namespace quorvia::input {

// What a percentage problem asks for. The values are those of the slot UnitIndex.
enum class PercentQuestion { Percentage = 1, Part, Base };

void CheckCalculatorTask(Operation operation, const Entries& entries, Problem& draft);

// The entries are the part and the base; or else the one of them that is known, and the percentage.
void CheckCalculatorPercent(PercentQuestion question, const Entries& entries, Problem& draft);

}  // namespace quorvia::input
