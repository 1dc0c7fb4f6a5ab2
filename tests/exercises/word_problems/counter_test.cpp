#include <gtest/gtest-spi.h>

#include "core/tables/data_source.h"
#include "core/tables/object_groups.h"
#include "platform/stage/label.h"
#include "services/blocks/moving/counting_tags.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

// A story of the first group: "Nhà Lan nuôi <X> con gà, nhà Hùng nuôi <Y> con gà ..." or its subtraction.
Problem Counters(Whole operation, Whole x, Whole y) {
  return {.Operand1 = x, .Operand2 = y, .OperationCode = operation, .QuestionSubType = 1, .ProblemKind = 60};
}

class CounterWindows : public ExerciseFixture {
 protected:
  CounterWindows() { context_.Settings.ShowReward = false; }
};

TEST_F(CounterWindows, EitherOrderOfASumIsRightAndEveryNumberIsNatural) {
  // Keys: d or n chooses the form; "|" leaves a box that is not full.
  ExpectVerdicts("frmTQType1_HS", {
                                      {Counters(0, 8, 5), "d8|5|8|+5|1313"},
                                      {Counters(0, 8, 5), "n5|+8|1313"},
                                      {Counters(0, 8, 5), "n8|-5|1313", false},
                                      {Counters(0, 8, 5), "n08+5|1313", false},
                                      {Counters(0, 8, 5), "d8|6|8|+5|1313", false},
                                      {Counters(0, 8, 5), "n8|+5|13", false},
                                      {Counters(1, 9, 4), "n9|-4|5|5|"},
                                      {Counters(1, 9, 4), "n4|-9|5|5|", false},
                                      {Counters(1, 9, 4), "d9|4|9|-4|5|5|"},
                                      {Counters(0, 10, 10), "n10+102020"},
                                      {Counters(1, 20, 7), "d207|20-7|1313"},
                                  });
}

TEST_F(CounterWindows, ACaseThatExpectsWrongFailsWhereTheCheckDoesNotTakePlace) {
  // Nothing is checked before the form is chosen.
  testing::TestPartResultArray failures;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    ExpectVerdicts("frmTQType1_HS", {{Counters(0, 8, 5), "8|+5|1313", false}});
  }
  ASSERT_EQ(failures.size(), 1);
  EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr("8|+5|1313"));
}

TEST_F(CounterWindows, TheHintCountsOnThroughBothGroupsOrCrossesOutWhatIsTakenAway) {
  Visit("frmTQType1_HS", "1250", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const auto& [posed, tags] : {std::pair{Counters(0, 2, 1), 3}, std::pair{Counters(1, 9, 4), 9}}) {
      context_.Score = 10;
      window.Pose(posed);
      auto& counting = dynamic_cast<CountingTags&>(*window.Find("TimerDem"));
      pupil.Click(Command::Redo);  // nothing to redo before the form is chosen
      pupil.Click(Command::Hint);  // the hint counts before the form is chosen too
      EXPECT_LT(context_.Score, 10);
      EXPECT_TRUE(pupil.WaitUntil([&] { return !counting.IsCounting(); }));
      EXPECT_EQ(counting.ShownCount(), tags);
      EXPECT_TRUE(Check(pupil, posed.OperationCode == 0 ? "n2|+1|3|3|" : "n9|-4|5|5|"));
    }
  });
}

// The keys that choose the form are pressed as the round buttons are, and their words take two lines to be large.
TEST_F(CounterWindows, TheKeysOfTheFormAreAsLargeAsTheWindowsButtons) {
  for (const auto& [window_id, code] : {std::pair{"frmTQType1_HS", "1250"}, std::pair{"frmTQType1_GV", "TQ124"}}) {
    Visit(window_id, code, [&](ExerciseWindow& window, robot::Pupil&) {
      window.Pose(Counters(0, 8, 5));
      const Item& button = *window.Frame().FindButton(Command::Check);
      const QRectF round = button.mapRectToScene(button.Rect());
      const MovieItem& keys = window.Frame().Keypad();
      for (const char* form : {"D", "N"}) {
        const QRectF key = keys.mapRectToScene(keys.Playing()->AreaOf(form).value());
        EXPECT_GE(key.height(), round.height()) << window_id << " " << form;
        EXPECT_GE(key.width(), round.width()) << window_id << " " << form;
      }
    });
  }
}

// The longest things and captions take two lines in the summary rather than shrink the board.
TEST_F(CounterWindows, EveryStoryOfEveryThingReadsInTheFullFormWithItsSolution) {
  const auto things = DataSource::LoadItems(ProgramDir() + "/Common/" + kObjectNameListFile);
  const auto stories = DataSource::LoadOneStepTemplates(ProgramDir() + "/Common/" + kOneStepTemplateFile);
  ASSERT_TRUE(things && stories);
  Visit("frmTQType1_HS", "1250", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    int posed = 0;
    for (const Whole group : {1, 2, 3, 4}) {
      for (const Whole operation : {0, 1}) {
        const std::vector<StoryRecord> suiting = PictureStories(*stories, operation, group);
        for (std::size_t story = 0; story < suiting.size(); ++story) {
          for (const Whole thing : ObjectCodesForStory(group, suiting[story])) {
            window.Pose({.Operand1 = operation == 0 ? 10 : 20,
                         .Operand2 = 10,
                         .OperationCode = operation,
                         .QuestionSubType = group,
                         .ProblemKind = thing,
                         .ProblemMode = static_cast<Whole>(story)});
            // Every number wrong, so that every solution shows.
            EXPECT_FALSE(Check(pupil, operation == 0 ? "d1|1|1|-1|1|1|" : "d1|1|1|+1|1|1|"));
            const std::string posed_as =
                QString("%1 %2 %3 %4").arg(group).arg(operation).arg(story).arg(thing).toStdString();
            EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << posed_as;
            EXPECT_GE(robot::SmallestTextScale(window), 0.7) << posed_as;
            EXPECT_EQ(UnreadableTexts(window), QStringList()) << posed_as;
            ++posed;
          }
        }
      }
    }
    EXPECT_GT(posed, 20);
  });
}

// A story table that has none for the problem, as a damaged one may, is named, and so is a table without its thing.
TEST_F(CounterWindows, NamesTheTableThatLacksWhatTheProblemNeeds) {
  Visit("frmTQType1_HS", "1250", [&](ExerciseWindow& window, robot::Pupil&) {
    Problem no_story = Counters(0, 2, 1);
    no_story.ProblemMode = 999;
    Problem no_thing = Counters(0, 2, 1);
    no_thing.ProblemKind = 999;
    for (const auto& [posed, named] : {std::pair{no_story, "ContentQ.gif"}, std::pair{no_thing, "ListTD.gif"}}) {
      window.Pose(posed);
      EXPECT_TRUE(Texts(window).join(u'\n').contains(QString(named))) << named;
    }
  });
}

// A teacher's hand at the board: new pictures come from the picture well, into cells of five columns and two rows.
struct Board {
  ExerciseWindow& Window;
  robot::Pupil& Hand;

  QPointF Middle(const QString& name) const {
    const Item& item = *Window.Find(name);
    return item.mapToScene(item.Rect().center());
  }
  QPointF Cell(int box, int cell) const {
    const Item& item = *Window.Find(QString("picDem(%1)").arg(box));
    return item.mapToScene(item.Rect().width() * (cell % 5 + 0.5) / 5, item.Rect().height() * (cell / 5 + 0.5) / 2);
  }
  void Fill(int box, int count) const {
    for (int cell = 0; cell < count; ++cell) Hand.DragBetween(Middle("ImgSelect(0)"), Cell(box, cell % 10));
  }
  QString Story() const { return dynamic_cast<Label&>(*Window.Find("LblDeB")).Text(); }
  bool IsStoryShown() const { return Window.Find("LblDeB")->isVisible(); }
};

TEST_F(CounterWindows, TheBoardTakesTheFirstGroupAwayAndTakesNoDropsOnceTheFormIsChosen) {
  Visit("frmTQType1_GV", "TQ124", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const Board board{window, pupil};
    window.Pose(Counters(1, 0, 0));
    EXPECT_EQ(board.Story(), "Nhà Lan nuôi 0 con gà, mẹ đã bán đi 0 con gà. Hỏi nhà Lan còn lại bao nhiêu con gà?");
    EXPECT_EQ(Verdict(pupil), std::nullopt) << "nothing is checked before the form is chosen";
    board.Fill(0, 3);
    board.Fill(1, 5);
    pupil.DragBetween(board.Cell(1, 0), board.Cell(0, 9));             // a picture moved from the second group
    pupil.DragBetween(board.Cell(1, 1), board.Middle("btnFlash(4)"));  // and one thrown away
    board.Fill(0, 11);                                                 // a full group takes no more
    EXPECT_EQ(board.Story(), "Nhà Lan nuôi 13 con gà, mẹ đã bán đi 10 con gà. Hỏi nhà Lan còn lại bao nhiêu con gà?");
    EXPECT_FALSE(board.IsStoryShown()) << "the story is told once the form is chosen";
    EXPECT_EQ(Verdict(pupil, "n13-103|3|"), true);
    EXPECT_TRUE(board.IsStoryShown());
    pupil.Click(Command::Redo);
    board.Fill(1, 1);
    EXPECT_EQ(Verdict(pupil, "13-103|3|"), true) << "the story stays as it was when the form was chosen";
    EXPECT_EQ(context_.Score, 0);
  });
  Visit("frmTQType1_GV", "TQ124", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const Board board{window, pupil};
    window.Pose(Counters(0, 0, 0));
    board.Fill(0, 3);
    board.Fill(1, 4);
    EXPECT_EQ(Verdict(pupil, "d3|4|4|+3|7|7|"), true);
    pupil.Click(Command::Redo);
    EXPECT_EQ(Verdict(pupil, "3|4|3|-4|7|7|"), false);
    pupil.Click(Command::Redo);
    context_.Settings.ShowSolution = false;
    EXPECT_EQ(Verdict(pupil, "3|4|3|+4|7|8|"), false);
    EXPECT_TRUE(Texts(window).contains("7")) << "the board shows the solution whatever the settings say";
    EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty());
  });
}

}  // namespace
}  // namespace quorvia
