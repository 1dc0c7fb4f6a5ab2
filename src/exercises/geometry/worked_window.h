#pragma once

#include "services/answers/boxes/worked_solution.h"
#include "services/blocks/moving/fading_hint.h"
#include "services/frame/exercise_window.h"

namespace quorvia::geometry {

// A window whose answer is a worked solution, shown line under line with the correct answer.
class WorkedWindow : public ExerciseWindow {
 protected:
  using ExerciseWindow::ExerciseWindow;

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (answer_) answer_->ShowSolution(shown);
  }

  WorkedSolution* answer_ = nullptr;
};

// The same, with a formula kept back as the hint.
class FormulaHintWindow : public WorkedWindow {
 protected:
  using WorkedWindow::WorkedWindow;

  void ShowHint() override {
    ChargeHint();
    if (hint_) hint_->Show();
  }

  FadingHint* hint_ = nullptr;
};

}  // namespace quorvia::geometry
