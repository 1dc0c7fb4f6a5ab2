#pragma once

#include <QString>

#include <functional>
#include <utility>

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

// The name of the dialog, which is the enumerator's.
inline const char* InputWindowName(InputWindow window) {
  constexpr const char* kNames[] = {"frmInputData",  "frmInputCalenders", "frmInputTinhtoanDL", "frmInputClock",
                                    "frmInputData2", "frmInputDiemDt",    "frmInputTQTimer"};
  return kNames[static_cast<int>(window)];
}

// Which panel of the teacher's input an exercise asks for. It is made by one of the two functions below, so that a
// panel's key has one spelling: a kind of frmInputData such as "01" or "11b", or the number of a panel of another
// window, written without leading zeros.
class InputRequest {
 public:
  InputWindow Window;
  QString Code;

  bool operator==(const InputRequest&) const = default;

 private:
  InputRequest(InputWindow window, QString code) : Window(window), Code(std::move(code)) {}
  friend InputRequest InputKind(const QString& kind);
  friend InputRequest InputPanel(InputWindow window, int panel);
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
