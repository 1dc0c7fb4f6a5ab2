#include "core/geometry/triangle_puzzle.h"

#include "services/frame/exercise_window.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

Problem PuzzleProblem(int puzzle) {
  Problem problem;
  problem.QuestionType = puzzle;
  return problem;
}

using TrianglePuzzleWindow = ExerciseFixture;

TEST_F(TrianglePuzzleWindow, EveryPuzzleLaidInManyOrdersIsRight) {
  Visit("frmXepHinh", "G3207", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const int puzzle : puzzle::Puzzles()) {
      for (int round = 0; round < 6; ++round) {
        window.Pose(PuzzleProblem(puzzle));
        const Whole checks = context_.CheckCount;
        window.CurrentAnswer()->Demonstrate(pupil, Attempt::Right);
        QString laid;
        for (int slot = 0; slot < puzzle::kSlots; ++slot)
          laid += window.Find(QString("imgvo%1").arg(slot))->isVisible() ? "x" : ".";
        EXPECT_EQ(context_.CheckCount, checks + 1) << puzzle << " " << laid.toStdString();
        EXPECT_TRUE(context_.LastCheckResult) << puzzle;
      }
    }
  });
}

}  // namespace
}  // namespace quorvia
