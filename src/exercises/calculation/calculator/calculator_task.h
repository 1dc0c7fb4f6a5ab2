#pragma once

#include "core/problem.h"
#include "core/random.h"

namespace quorvia {

// Something to work out on the pocket calculator.
struct CalculatorTask {
  QString Question;
  QString BeforeAnswer;
  QString Expected;
  QString AfterAnswer;

  // By value, so that 4 answers 1,5 + 2,5. Nothing answers a task whose result cannot be read.
  bool IsRight(const QString& text) const {
    const std::optional<ScaledDecimal> expected = ParseDecimal(Expected);
    return expected && ParseDecimal(text) == expected;
  }
};

// Mode 1 is an operation on decimals and mode 2 a percentage. Any other, the guide to the keys, has no task.
std::optional<CalculatorTask> DrawCalculatorTask(Whole mode, RandomSource& random);
// Numbers are drawn where the teacher has typed none.
std::optional<CalculatorTask> TeachersCalculatorTask(const Problem& problem, RandomSource& random);

}  // namespace quorvia
