#include "core/geometry/triangle_puzzle.h"

#include "platform/media/picture.h"
#include "services/frame/exercise_window.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

Problem PuzzleProblem(int puzzle) {
  Problem problem;
  problem.QuestionType = puzzle;
  return problem;
}

QPointF Middle(int piece) {
  const puzzle::Triangle t = puzzle::PieceTriangle(piece);
  return (t[0] + t[1] + t[2]) / 3;
}

class TrianglePuzzleWindow : public ExerciseFixture {
 protected:
  void Pose(ExerciseWindow& window, int puzzle) {
    window.Pose(PuzzleProblem(puzzle));
    puzzle_ = puzzle;
    board_ = window.Find(QString("PicHinh%1").arg(puzzle));
    source_ = window.Find("imgDrag");
    ASSERT_TRUE(board_ && source_);
  }

  // Turns the waiting piece to `piece` by double-clicks and drags it with its corner to `top_left` on the board.
  void Lay(robot::Pupil& pupil, int piece, QPointF top_left) {
    while (piece_ != piece) {
      pupil.DoubleClick(*source_, Middle(piece_));
      piece_ = puzzle::NextPiece(piece_);
    }
    const QPointF from = puzzle::LayoutOf(puzzle_).PieceStart + Middle(piece);
    const QPointF to = top_left + Middle(piece);
    pupil.DragAlong(*board_, {from, (from + to) / 2, to});
  }
  void LayInSlot(robot::Pupil& pupil, int piece, int slot) { Lay(pupil, piece, puzzle::LayoutOf(puzzle_).Slots[slot]); }
  void LaySolution(robot::Pupil& pupil) {
    const puzzle::Board board = puzzle::Solution(puzzle_);
    for (int slot = 0; slot < puzzle::kSlots; ++slot) LayInSlot(pupil, board[slot], slot);
  }
  bool IsFilled(ExerciseWindow& window, int slot) const {
    return window.Find(QString("imgvo%1").arg(slot))->isVisible();
  }
  QString Model(ExerciseWindow& window) const {
    return static_cast<const PictureItem*>(window.Find("ImgDe"))->Path().section('/', -1);
  }

  int puzzle_ = 1;
  int piece_ = 1;
  const Item* board_ = nullptr;
  const Item* source_ = nullptr;
};

TEST_F(TrianglePuzzleWindow, EveryPuzzleLaidInManyOrdersIsRight) {
  Visit("frmXepHinh", "G3207", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const int puzzle : puzzle::Puzzles()) {
      for (int round = 0; round < 6; ++round) {
        window.Pose(PuzzleProblem(puzzle));
        const Whole checks = context_.CheckCount;
        window.CurrentAnswer()->Demonstrate(pupil, Attempt::Right);
        EXPECT_EQ(context_.CheckCount, checks + 1) << "the eighth piece checks puzzle " << puzzle;
        EXPECT_TRUE(context_.LastCheckResult) << puzzle;
      }
    }
  });
}

TEST_F(TrianglePuzzleWindow, APartBoardIsWrongButKeepsTheRunAndARedonePuzzleScores) {
  Visit("frmXepHinh", "G3207", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    Pose(window, 3);
    LayInSlot(pupil, 1, 3);
    LayInSlot(pupil, 5, 4);
    EXPECT_TRUE(IsFilled(window, 3) && IsFilled(window, 4));
    context_.RightStreak = 3;
    EXPECT_EQ(Verdict(pupil), false);
    EXPECT_EQ(context_.RightStreak, 3);
    EXPECT_FALSE(source_->isVisible());
    EXPECT_EQ(Model(window), context_.Settings.ShowSolution ? "help3.gif" : "mau3.gif");

    pupil.Click(Command::Redo);
    EXPECT_TRUE(source_->isVisible());
    EXPECT_FALSE(IsFilled(window, 3));
    piece_ = 1;
    const Whole score = context_.Score;
    LaySolution(pupil);
    EXPECT_TRUE(context_.LastCheckResult);
    EXPECT_EQ(context_.Score, score + context_.PointsPerRight) << "a redone puzzle scores as a new one";
  });
}

// A full wrong board is met with "Chưa đúng"; redone, the same puzzle laid right scores, and only once: laid right
// again after a redo, or after a wrong board that followed, it scores no more.
TEST_F(TrianglePuzzleWindow, ARedoneWrongBoardScoresWhenLaidRightAndOnlyOnce) {
  Visit("frmXepHinh", "G3207", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const int puzzle : {1, 9, 14}) {
      window.Pose(PuzzleProblem(puzzle));
      window.CurrentAnswer()->Demonstrate(pupil, Attempt::Spoiled);
      ASSERT_EQ(context_.CheckCount, 1) << "the eighth piece checks puzzle " << puzzle;
      EXPECT_FALSE(context_.LastCheckResult) << puzzle;
      pupil.Click(Command::Redo);
      const Whole score = context_.Score;
      window.CurrentAnswer()->Demonstrate(pupil, Attempt::Right);
      EXPECT_TRUE(context_.LastCheckResult) << puzzle;
      EXPECT_EQ(context_.Score, score + context_.PointsPerRight) << puzzle;
      for (const Attempt before : {Attempt::Right, Attempt::Spoiled}) {
        if (before == Attempt::Spoiled) {
          pupil.Click(Command::Redo);
          window.CurrentAnswer()->Demonstrate(pupil, Attempt::Spoiled);
          EXPECT_FALSE(context_.LastCheckResult) << puzzle;
        }
        pupil.Click(Command::Redo);
        window.CurrentAnswer()->Demonstrate(pupil, Attempt::Right);
        EXPECT_TRUE(context_.LastCheckResult) << puzzle;
        EXPECT_EQ(context_.Score, score + context_.PointsPerRight) << "puzzle " << puzzle << " scored twice";
      }
    }
  });
}

TEST_F(TrianglePuzzleWindow, PiecesTurnMoveAndGoToTheBin) {
  Visit("frmXepHinh", "G3207", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    Pose(window, 1);
    // A double-click beside the triangle of piece 1, in its picture, does not turn it.
    pupil.DoubleClick(*source_, QPointF(1200, 100));
    LayInSlot(pupil, 1, 3);
    EXPECT_TRUE(IsFilled(window, 3)) << "piece 1 was still waiting";

    // Dragged out of its slot onto the bin, a piece is taken off; dropped off the board, it springs back.
    const Item* laid = window.Find("imgvo3");
    const QPointF slot = puzzle::LayoutOf(1).Slots[3];
    const QPointF bin = puzzle::LayoutOf(1).Bin + QPointF(700, 600);
    pupil.DragAlong(*board_, {slot + Middle(1), (slot + Middle(1) + bin) / 2, bin});
    EXPECT_FALSE(laid->isVisible());
    LayInSlot(pupil, 1, 3);
    const QPointF nowhere(puzzle::LayoutOf(1).Board.width() + 300, 1000);
    pupil.DragAlong(*board_, {slot + Middle(1), nowhere});
    EXPECT_TRUE(laid->isVisible());
    // The waiting piece let go over the bin lands nowhere, wherever on the bin it is let go.
    for (const QPointF on_bin : {QPointF(750, 660), QPointF(200, 200), QPointF(1300, 1100)}) {
      const QPointF from = puzzle::LayoutOf(1).PieceStart + Middle(1);
      pupil.DragAlong(*board_, {from, (from + puzzle::LayoutOf(1).Bin + on_bin) / 2, puzzle::LayoutOf(1).Bin + on_bin});
      for (int other = 0; other < puzzle::kSlots; ++other) EXPECT_EQ(IsFilled(window, other), other == 3) << other;
    }
    // Near another free slot it moves there, and on the right of the board, far from the figure, to the nearest one.
    pupil.DragAlong(*board_, {slot + Middle(1), puzzle::LayoutOf(1).Slots[4] + Middle(1)});
    EXPECT_FALSE(IsFilled(window, 3));
    EXPECT_TRUE(IsFilled(window, 4));
    LayInSlot(pupil, 1, 3);
    const QPointF right_part(puzzle::LayoutOf(1).Board.width() - 400, 3500);
    pupil.DragAlong(*board_, {slot + Middle(1), right_part});
    EXPECT_FALSE(IsFilled(window, 3));
    EXPECT_TRUE(IsFilled(window, 5));

    // The hint shows the solution until the waiting piece is pressed.
    pupil.Click(Command::Hint);
    EXPECT_EQ(Model(window), "help1.gif");
    pupil.Click(*source_, Middle(piece_));
    EXPECT_EQ(Model(window), "mau1.gif");
  });
}

}  // namespace
}  // namespace quorvia
