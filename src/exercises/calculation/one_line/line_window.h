#pragma once

#include "exercises/calculation/one_line/written_line.h"
#include "services/answers/boxes/answer_box.h"
#include "services/frame/exercise_window.h"

namespace quorvia {

// A window whose problem is a written line, with a box for each character of the result.
class LineWindow : public ExerciseWindow {
 public:
  using ExerciseWindow::ExerciseWindow;

 protected:
  void LayOutLine(const WrittenLine& line, const BoxStyle& style = {});
};

}  // namespace quorvia
