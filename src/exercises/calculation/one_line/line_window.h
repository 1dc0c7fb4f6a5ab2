#pragma once

#include "services/answers/answer_box.h"
#include "services/frame/exercise_window.h"

namespace quorvia {

// A calculation as it is written on one line.
struct WrittenLine {
  QStringList Terms;  // numbers and signs in turn
  QString Result;
  QString Remainder;  // empty for none
};

// A window whose problem is such a line, with a box for each character of the result.
class LineWindow : public ExerciseWindow {
 public:
  using ExerciseWindow::ExerciseWindow;

 protected:
  void LayOutLine(const WrittenLine& line, const BoxStyle& style = {});
};

}  // namespace quorvia
