#pragma once

#include "services/answers/boxes/answer_box.h"
#include "services/frame/exercise_window.h"

namespace quorvia {

// A window that, after a wrong check, shows the expected entry beside each wrong box only, so that the boxes the
// pupil got right keep their own answer alone.
class WrongBoxSolutionsWindow : public ExerciseWindow {
 protected:
  using ExerciseWindow::ExerciseWindow;

  // Called before the boxes of a new layout are added.
  void ForgetSolutions() { solutions_.clear(); }
  void KeepSolution(AnswerBox& box, AnswerBox::Side side = AnswerBox::Side::Below) {
    solutions_.push_back({&box, &AsSolution(box.AddSolution(side))});
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    ShowBesideWrongBoxes(solutions_, shown);
  }

 private:
  BoxSolutions solutions_;
};

}  // namespace quorvia
