/*
 * Joins a picture box and a column of number cards into one counting exercise. Laying out a
 * problem builds the drag board first, then the answer that reads it, then the label for the
 * solution. A drop or a removal on the drag board comes back through ShowCounts, which rewrites
 * that label from the count of box 0.
 */
#include "exercises/numbers/boards/number_cards.h"
#include "exercises/numbers/boards/teacher_board.h"
#include "exercises/numbers/number_exercises.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr BoardLayout kLayout{.Board = kWideBoardWithKeyRow.Board, .FeedbackAnimation{2250, 4500, 1750, 1350}};
constexpr QRectF kCards{220, 820, 1000, 4560};
constexpr QRectF kTarget{1440, 820, 1750, 1300};
constexpr QRectF kSolution{1440, 2180, 1750, 880};
constexpr QRectF kBox{3400, 820, 4950, 4560};
constexpr QRectF kPalette{8510, 820, 1670, 3400};

// The teacher fills a box with pictures, and a pupil finds the card with their number.
class NumberCardBoard final : public TeacherBoard {
 public:
  explicit NumberCardBoard(Classroom& classroom)
      : TeacherBoard(classroom,
                     {.Background = 0,
                      .Layout = kLayout,
                      .Instruction = "Kéo ảnh vào khung hình, rồi kéo số thích hợp vào ô trống:",
                      .Keypad = keypad::kNone,
                      .Buttons = ButtonStyle::BoardSoundButtonSet,
                      .Row{.Span = 10000},
                      .MakesOwnProblems = true,
                      .AlwaysShowsSolution = true},
                     {.KeepsSelection = true, .CheckHidesSoundButton = true}) {}

 private:
  // Here the first board counts towards the continue question too.
  void MakeFormProblem(Problem&) override { Context().ProblemCount = std::max(Context().ProblemCount, 1); }

  void LayOutProblem(const Problem&) override {
    AddDragBoard(kPalette, 4).AddBox(kBox, 6, 5);
    // AddDragBoard has to run before this, as Pictures() dereferences a pointer that is null until
    // then. The answer keeps references to the drag board and to first_card_, so both must outlive
    // it.
    SetAnswer<NumberCards>(Page(), Pictures(), kCards, kTarget, first_card_, [this] { return IsTypingLocked(); });
    solution_ = &Named("lblDA", AsSolution(Page().Add<Label>(
                                    "0", TextStyle{kCardBoardType.Display(), palette::kSolution.OnBoard}, kSolution)));
  }

  void ShowCounts() override { solution_->SetText(QString::number(Pictures().Count(0))); }

  // NumberCards writes here through its reference when a page turns, so the value moves among 1,
  // 6, 11 and 16.
  int first_card_ = 1;
  Label* solution_ = nullptr;
};

}  // namespace

void AddNumberCardBoard(ExerciseList& list) { list.Add<NumberCardBoard>("frmNhanbietso"); }

}  // namespace quorvia
