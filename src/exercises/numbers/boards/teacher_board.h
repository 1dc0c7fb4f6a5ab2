#pragma once

#include "services/answers/boxes/fields.h"
#include "services/answers/drag_board.h"
#include "services/frame/exercise_window.h"
#include "services/speech.h"

namespace quorvia {

// A board on which the teacher makes the problem by dragging pictures, in front of the class. Nothing is scored.
// Where there is a sound button, each drop into a box is answered with the number of its pictures.
class TeacherBoard : public ExerciseWindow {
 public:
  struct BoardOptions {
    bool CrossesBoxes = false;
    bool KeepsSelection = false;
    TypingLock BinLock = TypingLock::FeedbackAnimation;
    bool CheckHidesSoundButton = false;
  };

  TeacherBoard(Classroom& classroom, FrameOptions frame, const BoardOptions& options);

 protected:
  // Starts the page with a palette of so many kinds of things, each in two variants. The boxes are yet to be added.
  DragBoard& AddDragBoard(const QRectF& palette, Whole kinds);
  DragBoard& Pictures() const { return *pictures_; }
  // The pictures in the boxes may have changed.
  virtual void ShowCounts() {}

  void OnButton(Command command) override;
  void RedoProblem() override;
  std::optional<bool> CheckAnswer() override;

 private:
  void StopActivity() override { speech_.Stop(); }
  void SayCount(int box);
  void ToggleSound();
  void ShowSoundButton(bool shown);

  BoardOptions options_;
  DragBoard* pictures_ = nullptr;
  Speech speech_;
  bool sound_on_;
};

// The one box of a teacher's board, whose right entry follows the pictures.
class BoardField final : public Fields {
 public:
  BoardField(DragBoard& pictures, std::function<QString()> right_entry)
      : pictures_(pictures), right_entry_(std::move(right_entry)) {}

  // A number with a leading zero is not checked.
  bool IsEntered() const override;
  void Demonstrate(Hand& hand, Attempt attempt) override;

 private:
  QString RightEntry(int) const override { return right_entry_(); }
  bool IsBoxRight(int index) const override { return Box(index).Text() == right_entry_(); }

  DragBoard& pictures_;
  std::function<QString()> right_entry_;
};

}  // namespace quorvia
