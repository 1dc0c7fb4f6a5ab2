/*
 * Plays the counting windows as a pupil would, clicking candles, buds and balloons, and checks
 * what is chosen, marked, counted and scored. Clicks go to items found by name and index, and
 * Things turns the state of the first six into a short string to compare. The balloon game runs as
 * a movie, so PopBalloons winds it on and listens to the commands that it sends. Scores and check
 * counts are read from context_, where the windows' actions leave them.
 */
#include "services/answers/toggled_objects.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;
using testing::IsEmpty;

class CountingGames : public ExerciseFixture {
 protected:
  // An index given twice is clicked twice, which the tests use to see what a second click does.
  static void ClickEach(Pupil& pupil, const QString& name, const std::vector<int>& indexes) {
    for (const int index : indexes) pupil.Click(QString("%1(%2)").arg(name).arg(index));
  }

  // The first six things: "o" chosen and "." not, then "+" where one is marked as missing and "x" as extra.
  static QString Things(const ExerciseWindow& window) {
    QString things;
    for (int index = 0; index < 6; ++index) {
      const Item* candle = window.Find(QString("imgThan(%1)").arg(index));
      // A candle's state is kept by the parent of its picture, while a bud is itself the Toggle. A
      // window without imgThan is taken to show buds.
      const auto& thing = dynamic_cast<const Toggle&>(candle ? *candle->parentObject()
                                                             : *window.Find(QString("imgTRung(%1)").arg(index)));
      things += thing.IsChosen() ? "o" : ".";
      if (thing.Corrected() == Toggle::Correction::Missing) things += "+";
      if (thing.Corrected() == Toggle::Correction::Extra) things += "x";
    }
    return things;
  }

  static Movie& BalloonGame(const ExerciseWindow& window) {
    return *dynamic_cast<MovieItem&>(*window.Find("swfHinh")).Playing();
  }

  // Winds the movie on, clicking each balloon that has risen into view, and returns the counts that it sent.
  static QStringList PopBalloons(ExerciseWindow& window, Pupil& pupil, int count) {
    Movie& movie = BalloonGame(window);
    QStringList sent;
    // The game's own handler is kept and still called, so that the clicks score as usual. It must
    // be put back before returning, since the replacement refers to local variables.
    const auto handler = movie.OnCommand;
    movie.OnCommand = [&](const QString& command) {
      sent.append(command);
      handler(command);
    };
    // The frame limit ends the loop with fewer counts than asked for if too few balloons can be
    // hit. Each round of 20 balloons winds the movie on by two frames before looking at them.
    for (int index = 0; sent.size() < count && movie.Frame() < 185; ++index) {
      const Item& balloon = *window.Find(QString("balloon(%1)").arg(index % 20));
      if (index % 20 == 0) movie.GotoFrame(movie.Frame() + 2);
      if (balloon.isVisible()) pupil.Click(balloon);
    }
    movie.OnCommand = handler;
    return sent;
  }
};

TEST_F(CountingGames, CandlesAreCorrectedFromEitherEndAndLockedByACheck) {
  context_.Settings.ShowSolution = true;
  context_.ButtonsOnNewProblem = true;
  Visit("frmCountLearn2", "", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose({.QuestionType = 4});
    context_.RightStreak = 2;
    // Candle 0 is clicked twice and stays lit, because only a click on its flame, imgNgon, puts it
    // out. Six burn where four are wanted, so the two at the far end, 4 and 5, are marked as
    // extra. The flame clicked after the check changes nothing.
    ClickEach(pupil, "imgThan", {5, 4, 3, 2, 1, 0, 0});
    pupil.Click(Command::Check);
    ClickEach(pupil, "imgNgon", {0});
    EXPECT_EQ(Things(window), "oooooxox");
    EXPECT_EQ(context_.RightStreak, 2);

    pupil.Click(Command::Redo);
    // Candles 1 and 5 are left burning. The two missing ones are lit from the near end, at 0 and
    // 2, which makes four.
    ClickEach(pupil, "imgThan", {1, 2, 5});
    ClickEach(pupil, "imgNgon", {2});
    pupil.Click(Command::Check);
    EXPECT_FALSE(context_.LastCheckResult);
    EXPECT_EQ(Things(window), "o+oo+..o");

    pupil.Click(Command::Redo);
    // Any four candles will do, even ones beyond the six that Things reads.
    ClickEach(pupil, "imgThan", {11, 6, 3, 0});
    pupil.Click(Command::Check);
    EXPECT_TRUE(context_.LastCheckResult);
    EXPECT_EQ(context_.Score, 0);
  });
}

TEST_F(CountingGames, OnlyACheckOfThePupilsOwnClicksScores) {
  Visit("frmCountLearn2", "", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose({.QuestionType = 1});
    ClickEach(pupil, "imgThan", {7});
    pupil.Click(Command::Next);
    EXPECT_EQ(context_.Score, 0);

    window.Pose({.QuestionType = 2});
    pupil.Click(Command::Hint);
    // With only a flame clicked since the hint, the check is not counted. It scores once the pupil
    // has lit a candle, number 9.
    ClickEach(pupil, "imgNgon", {0});
    pupil.Click(Command::Check);
    EXPECT_EQ(context_.CheckCount, 0);
    ClickEach(pupil, "imgThan", {9});
    pupil.Click(Command::Check);
    EXPECT_EQ(context_.Score, 5);
  });
}

TEST_F(CountingGames, AHintOnlyPointsAtBudsAndForgetsItsEarlierMarks) {
  Visit("frmCountLearn3", "", [&](ExerciseWindow& window, Pupil& pupil) {
    EXPECT_THAT(Texts(window), testing::Contains(" nụ hoa nở thành hoa!!"));
    window.Pose({.QuestionType = 3});
    // Unlike a candle, a bud clicked twice is no longer chosen, so only bud 1 is. The hint then
    // points at 0 and 2 without choosing them. When bud 5 is chosen as well, one is missing and
    // the mark on 2 goes.
    ClickEach(pupil, "imgTRung", {1, 4, 4});
    pupil.Click(Command::Hint);
    EXPECT_EQ(Things(window), ".+o.+...");
    ClickEach(pupil, "imgTRung", {5});
    pupil.Click(Command::Hint);
    EXPECT_EQ(Things(window), ".+o...o");
    pupil.Click(Command::Check);
    EXPECT_EQ(context_.CheckCount, 1);
    EXPECT_FALSE(context_.LastCheckResult);
  });
}

TEST_F(CountingGames, TheTeachersRangeHoldsForLaterProblemsAsFarAsTheThingsReach) {
  context_.ProblemLimitOn = false;
  for (const auto& [id, most] : {std::pair{"frmCountLearn2", 12}, {"frmCountLearn3", 15}}) {
    Whole largest = 0;
    Visit(id, "", [&](ExerciseWindow& window, Pupil& pupil) {
      window.Pose({.QuestionType = 12, .NumberLimit = 15});
      for (int turn = 0; turn < 100; ++turn) {
        pupil.Click(Command::Next);
        largest = std::max(largest, window.ShownProblem().QuestionType);
      }
    });
    // Equality asks for both: the hundred draws reach the limit and none passes it. The first
    // window stops at 12 although the range is 15.
    EXPECT_EQ(largest, most);
  }
}

TEST_F(CountingGames, TheCounterFollowsTheBurningCandles) {
  context_.ActionRole = Role::Teacher;
  Visit("frmCountLearn21", "", [&](ExerciseWindow& window, Pupil& pupil) {
    const auto counter = [&] { return dynamic_cast<Label&>(*window.Find("lblso")).Text(); };
    ClickEach(pupil, "imgThan", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14});
    EXPECT_EQ(counter(), "15");
    ClickEach(pupil, "imgNgon", {7});
    EXPECT_EQ(counter(), "14");
    EXPECT_THAT(robot::LayoutFaults(window), IsEmpty());
    pupil.Click(Command::Next);
    EXPECT_EQ(counter(), "0");
  });
}

TEST_F(CountingGames, TheTenthBalloonScoresOnceInEachGame) {
  Visit("frmNobong", "", [&](ExerciseWindow& window, Pupil& pupil) {
    EXPECT_TRUE(pupil.WaitUntil([&] { return window.Find("balloon(0)")->isVisible(); }));
    EXPECT_EQ(PopBalloons(window, pupil, 9).join(u' '), "1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(context_.Score, 0);
    EXPECT_EQ(PopBalloons(window, pupil, 1), QStringList{"10"});
    // Frame 126 is short of the 185 at which PopBalloons gives up, so an eleventh balloon can
    // still be popped. It is counted but adds no score.
    EXPECT_EQ(BalloonGame(window).Frame(), 126);
    EXPECT_EQ(PopBalloons(window, pupil, 1), QStringList{"11"});
    EXPECT_EQ(context_.Score, 5);

    pupil.Click(Command::Next);
    EXPECT_EQ(PopBalloons(window, pupil, 10).last(), "10");
    EXPECT_EQ(context_.Score, 10);
  });
}

}  // namespace
}  // namespace quorvia
