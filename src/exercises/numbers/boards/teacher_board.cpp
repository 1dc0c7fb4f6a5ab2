/*
 * Carries what the teacher's boards have in common: the drag board with its palette, the spoken
 * counts, and the sound button that a check may hide. A drop calls ShowCounts, which a board
 * overrides to refresh its labels, and then speaks the count of the box. AddDragBoard has to run
 * before anything reaches for the pictures, since it sets the pointer that the other methods use.
 */
#include "exercises/numbers/boards/teacher_board.h"

#include "core/numbers/random_lists.h"
#include "core/words/word_lists.h"
#include "exercises/numbers/pictures/picture_grid.h"

namespace quorvia {
namespace {

constexpr int kSoundOnFrame = 0;
constexpr int kSoundOffFrame = 1;

// Applied to the options of every board on their way to the base window, so a board can't turn
// scoring on or choose other feedback pictures.
FrameOptions Unscored(FrameOptions frame) {
  frame.Pictures = FeedbackPictures::Exact;
  frame.IsScored = false;
  return frame;
}

}  // namespace

// Sound starts on just where the frame has a sound button. On a board without one, SayCount stays
// silent.
TeacherBoard::TeacherBoard(Classroom& classroom, FrameOptions frame, const BoardOptions& options)
    : ExerciseWindow(classroom, Unscored(std::move(frame))),
      options_(options),
      speech_(Display()),
      sound_on_(Frame().FindButton(Command::Sound) != nullptr) {}

DragBoard& TeacherBoard::AddDragBoard(const QRectF& palette, Whole kinds) {
  const auto dropped = [this](int box) {
    ShowCounts();
    SayCount(box);
  };
  pictures_ = &Page().Add<DragBoard>(DragBoard::Rules{.CrossesBoxes = options_.CrossesBoxes,
                                                      .KeepsSelection = options_.KeepsSelection,
                                                      .Bin = Frame().FindButton(Command::Recycle),
                                                      .IsLocked = [this] { return IsTypingLocked(); },
                                                      .IsBinLocked = [this] { return Holds(options_.BinLock); },
                                                      .OnDrop = dropped,
                                                      .OnRemove = [this] { ShowCounts(); }});
  QStringList pictures;
  for (const Whole kind : RandomPicks(Random(), kCountedObjects.size() - 1, 1, kinds)) {
    // Each kind adds its two variants, so 4 kinds make a palette of 8 pictures.
    pictures << ObjectPicture(kind, 1) << ObjectPicture(kind, 2);
  }
  pictures_->AddPalette(palette, pictures);
  // A check on the board before may have hidden the button.
  ShowSoundButton(true);
  return *pictures_;
}

void TeacherBoard::OnButton(Command command) {
  if (command == Command::Recycle) return pictures_->RemoveSelectedPicture();
  if (command == Command::Sound) return ToggleSound();
  ExerciseWindow::OnButton(command);
}

void TeacherBoard::RedoProblem() {
  ExerciseWindow::RedoProblem();
  ShowSoundButton(true);
}

std::optional<bool> TeacherBoard::CheckAnswer() {
  // An incomplete entry or a locked board returns early, so it is neither checked nor does it
  // touch the sound button.
  if (IsTypingLocked() || !CurrentAnswer()->IsEntered()) return std::nullopt;
  const std::optional<bool> verdict = ExerciseWindow::CheckAnswer();
  ShowSoundButton(!options_.CheckHidesSoundButton);
  return verdict;
}

void TeacherBoard::SayCount(int box) {
  // An emptied box says nothing, as only counts above zero are spoken.
  if (const int count = pictures_->Count(box); sound_on_ && count > 0) speech_.SpeakNumber(count);
}

void TeacherBoard::ToggleSound() {
  sound_on_ = !sound_on_;
  Frame().FindButton(Command::Sound)->GotoFrame(sound_on_ ? kSoundOnFrame : kSoundOffFrame);
}

void TeacherBoard::ShowSoundButton(bool shown) {
  if (Button* button = Frame().FindButton(Command::Sound)) button->setVisible(shown);
}

bool BoardField::IsEntered() const {
  const QString& text = Box(0).Text();
  // The test for empty text must come first, as text[0] needs a character. A sign such as < passes
  // because it is no digit, while text that starts with a digit must be a natural number as a
  // whole.
  return !text.isEmpty() && (!text[0].isDigit() || IsNaturalNumber(text));
}

void BoardField::Demonstrate(Hand& hand, Attempt attempt) {
  // The pictures go first, because the right entry is worked out from what is in the boxes.
  pictures_.Demonstrate(hand);
  Fields::Demonstrate(hand, attempt);
}

}  // namespace quorvia
