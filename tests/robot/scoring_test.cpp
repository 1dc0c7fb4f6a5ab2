#include <map>
#include <set>

#include "catalogue/dispatcher.h"
#include "robot/robot.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

class Scoring : public ExerciseFixture {};

// A problem scores once: in every window, the right answer given again after a redo adds nothing to the score. One
// action of each window plays it, one that opens that window alone where there is one.
TEST_F(Scoring, AProblemAnsweredRightScoresNoMoreAfterARedo) {
  std::map<QString, QString> action_of;
  for (const bool alone : {true, false}) {
    for (const QString& action : ActionCodes()) {
      const QStringList windows = WindowsOf(action);
      if (alone && windows.size() != 1) continue;
      for (const QString& window : windows) action_of.try_emplace(window, action);
    }
  }
  ASSERT_GT(action_of.size(), 120u);
  std::set<QString> actions;
  for (const auto& [window, action] : action_of) actions.insert(action);

  std::set<QString> scored;
  robot::Robot robot(program_, {.Count = 2, .RedoesRightAnswer = true}, [&](const robot::Outcome& outcome) {
    EXPECT_EQ(outcome.Scoring, "") << outcome.Action << ' ' << outcome.Window;
    if (outcome.AcceptsRight == true) scored.insert(outcome.Window);
  });
  for (const QString& action : actions) robot.Play(action);
  EXPECT_GT(scored.size(), 110u);
}

}  // namespace
}  // namespace quorvia
