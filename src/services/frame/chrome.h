#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/media/movie.h"
#include "platform/media/picture.h"
#include "platform/stage/label.h"
#include "services/frame/frame_options.h"
#include "services/windows/button.h"

namespace quorvia {

// What surrounds every exercise: title, corner images, board, keypad, buttons, score, feedback and mascot. It shows
// what it is told and reports clicks; it knows nothing of problems or scoring.
class Chrome {
 public:
  struct Handlers {
    std::function<void(Command)> OnButton;
    std::function<void(const QString&)> OnKeypad;
    std::function<void()> OnInstruction;  // it was set, and may take another number of lines
  };

  Chrome(Item& stage, Classroom& classroom, const FrameOptions& options, const Handlers& handlers);

  // The board's surface; the whole stage when there is no board.
  Item& Board() const { return *board_; }
  ToolTip& Tips() const { return *tool_tip_; }
  // Null when the window's set has no such button.
  Button* FindButton(Command command) const;
  // The check, hint and speak buttons.
  void SetButtonsDisabled(bool disabled);

  MovieItem& Keypad() const { return *keypad_; }
  void SetKeypad(const QString& movie_file);
  // The same board arranged another way for one problem: the keys and the feedback animation go to the layout's
  // places, and the instruction ends short of keys that stand on its line.
  void Rearrange(const BoardLayout& layout, const QString& keypad_file);
  // One line, or two where the text is too long for one.
  void SetInstruction(const QString& text);
  // The instruction ends at `right` on the board, so that a tall problem may stand beside it from the board's head;
  // with none it takes the whole line again.
  void EndInstructionAt(std::optional<double> right);
  // The foot of an instruction that takes two lines, on the stage; none for one line.
  std::optional<double> InstructionFoot() const;
  void ShowScore(Whole score);
  void ChangeMascot();
  void ShowMascot(bool shown);

  // The animation, the picture or both, as the settings say.
  void ShowFeedback(bool right);
  void HideFeedback();
  bool ShowsFeedbackAnimation() const { return feedback_animation_->isVisible(); }
  bool ShowsFeedbackPicture() const { return feedback_picture_->isVisible(); }

 private:
  void AddBoard(Item& stage, const FrameOptions& options);
  void AddScore(Item& stage);
  void LayInstructionLine();

  RunContext& context_;
  FeedbackPictures pictures_;
  MovieItem* title_;
  Item* board_;
  Label* instruction_;
  QRectF instruction_line_;         // the instruction's area when it takes one line
  QRectF whole_instruction_line_;   // the same with no keys on its line
  std::optional<double> keys_end_;  // where keys on its line cut it short
  std::optional<double> instruction_end_;
  std::function<void()> on_instruction_;
  Label* score_;
  PictureItem* mascot_ = nullptr;
  MovieItem* keypad_;
  MovieItem* feedback_animation_;
  PictureItem* feedback_picture_;
  ToolTip* tool_tip_;
  std::map<Command, Button*> buttons_;
};

// The line along the foot of the stage, which every scored window has.
void AddBanner(Item& stage);

// Paints board picture 0 to 2 with its frame around `surface`.
PictureItem& AddBoardPicture(Item& parent, int picture, const QRectF& surface);

}  // namespace quorvia
