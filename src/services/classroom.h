#pragma once

#include <QString>

#include <functional>

#include "core/run_context.h"
#include "services/input_request.h"

namespace quorvia {

class Screen;

// What every window of the running program is given.
struct Classroom {
  RunContext& Context;
  Screen& Display;
  // Plays an action code to its end, as the role and grade of the context say.
  std::function<void(const QString& action)> RunAction;
  // Lets the teacher type a problem. True when it was accepted, and only then has the current problem changed.
  std::function<bool(const InputRequest&)> AskTeacher;
};

}  // namespace quorvia
