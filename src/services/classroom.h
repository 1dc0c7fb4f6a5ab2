#pragma once

#include <QString>

#include <functional>

#include "core/run_context.h"

namespace quorvia {

class Screen;

enum class InputWindow {
  frmInputData,
  frmInputCalenders,
  frmInputTinhtoanDL,
  frmInputClock,
  frmInputData2,
  frmInputDiemDt,
  frmInputTQTimer,
};

// Which panel of the teacher's input an exercise asks for.
struct InputRequest {
  InputWindow Window;
  QString Code;  // a kind such as "01", or the number of a panel

  bool operator==(const InputRequest&) const = default;
};

inline InputRequest InputKind(const QString& kind) { return {InputWindow::frmInputData, kind}; }
inline InputRequest InputPanel(InputWindow window, int panel) { return {window, QString::number(panel)}; }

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
