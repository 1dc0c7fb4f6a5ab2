#pragma once

#include <optional>

#include "exercises/expressions/properties/operation_property.h"
#include "exercises/expressions/properties/work_lines.h"
#include "services/frame/exercise_window.h"

namespace quorvia {

// A window of the laws of the operations: lines of work, whose corrections show with the solution.
class PropertyWindow : public ExerciseWindow {
 protected:
  using ExerciseWindow::ExerciseWindow;

  // Takes the steps of `work`.
  void LayOutWork(PropertyWork& work, const QString& instruction) {
    Frame().SetInstruction(instruction);
    auto& fields = SetAnswer<SteppedFields>(std::move(work.Steps));
    layout_.emplace(Work(), work.Lines, fields);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (layout_) layout_->ShowCorrections(shown);
  }

 private:
  std::optional<WorkLayout> layout_;
};

}  // namespace quorvia
