/*
 * Checks stories solved through the value of one share, first as drawn text and then in their
 * window. DrawUnitReduction picks a story and numbers, and TellUnitReduction turns them into the
 * question, summary and lines that are examined. The window tests skip the draw and build their
 * problems with Reduction, so that the expected answers are known. Both kinds of story begin with
 * a division; the second step multiplies to find an amount or divides to find a count.
 */
#include "core/tables/data_source.h"
#include "exercises/word_problems/unit_reduction/unit_reduction_story.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

// A failed load gives an empty table and reports nothing here; the size check of the first test
// and the failed draw in the second bring it to light.
std::vector<StoryRecord> Stories() {
  auto stories = DataSource::LoadUnitReductionTemplates(ProgramDir() + "/Common/" + kUnitReductionTemplateFile);
  return stories ? std::move(*stories) : std::vector<StoryRecord>{};
}

// The stories of the table by their place: 0 to 3 ask what q items come to, 4 to 7 how many items come to Y.
Problem Reduction(Whole story, Whole option, Whole total, Whole groups, Whole second) {
  // The kind decides where the last number goes. Reduction(0, 1, 12, 3, 7) puts 7 in NumberLimit,
  // to ask what 7 bags hold; Reduction(4, 1, 12, 3, 20) puts 20 in Operand2Real, to ask how many
  // items come to 20.
  const bool asks_count = story >= 4;
  return {.Operand1Real = static_cast<double>(total),
          .Operand2Real = asks_count ? static_cast<double>(second) : 0,
          .QuestionType = groups,
          .ProblemKind = story,
          .ProblemOption = option,
          .ProblemVariant = asks_count ? 2 : 1,
          .NumberLimit = asks_count ? 0 : second};
}

TEST(UnitReductionStory, EveryStoryOfTheTableFillsEveryPlaceholderWithEitherDraw) {
  const std::vector<StoryRecord> stories = Stories();
  ASSERT_GE(stories.size(), 8u);
  RandomSource random(3);
  for (std::size_t i = 0; i < stories.size(); ++i) {
    const StoryRecord& story = stories[i];
    ASSERT_TRUE(story.StoryKind == 1 || story.StoryKind == 2) << i;
    for (int draw = 0; draw < 50; ++draw) {
      Problem problem{.ProblemVariant = 3};
      // With a table of one story the draw has no choice, so each row gets its 50 draws. Variant 3
      // accepts either kind, so no row is refused.
      std::vector<StoryRecord> one{story};
      ASSERT_TRUE(DrawUnitReduction(problem, one, random)) << i;
      ASSERT_TRUE(IsWholeUnitReduction(problem)) << i;
      const UnitReductionStory told = TellUnitReduction(problem, story);
      for (const QString& text : {told.Question, told.Summary[0], told.Summary[1], told.Summary[2], told.FirstLine,
                                  told.SecondLine, told.FirstUnit, told.SecondUnit}) {
        ASSERT_FALSE(text.isEmpty()) << i;
        ASSERT_FALSE(text.contains('<') || text.contains('>') || text.contains('+')) << i << ": " << text;
      }
      ASSERT_TRUE(told.Question.contains(QString::number(told.Asked))) << i;
      // Checks the second step by multiplying: 5 items at 4 each must come to the 20 asked about,
      // or 4 a bag times 7 bags to the result 28.
      ASSERT_EQ(told.AsksCount ? told.Result * told.Share : told.Result,
                told.AsksCount ? told.Asked : told.Share * told.Asked);
      // Money is spent as in a shop: a few things at some nghìn đồng each.
      if (told.FirstUnit.contains(u"đồng") || told.SecondUnit.contains(u"đồng")) {
        // The number of things bought is the result when the story asks for a count, and the
        // number asked about otherwise.
        const Whole bought = told.AsksCount ? told.Result : told.Asked;
        EXPECT_TRUE(told.Share <= 50 && told.Groups <= 10 && bought <= 10) << told.Question;
      }
    }
  }
}

TEST(UnitReductionStory, AStoryOfTheAskedKindIsDrawnAndEitherKindFollowsItsStory) {
  const std::vector<StoryRecord> stories = Stories();
  RandomSource random(8);
  for (const Whole kind : {1, 2, 3}) {
    for (int draw = 0; draw < 100; ++draw) {
      Problem problem{.ProblemVariant = kind};
      ASSERT_TRUE(DrawUnitReduction(problem, stories, random));
      // After the draw ProblemKind is the index of the chosen story in the table that was passed
      // in.
      const StoryRecord& story = stories[problem.ProblemKind];
      // The draw replaces the requested variant with the story's own kind, so a 3 does not remain.
      EXPECT_EQ(problem.ProblemVariant, story.StoryKind);
      if (kind != 3) {
        EXPECT_EQ(story.StoryKind, kind);
        EXPECT_LE(story.DataType, 2);
      }
      // In a story that asks for an amount, equal numbers would give the answer away: with 12 kg
      // in 3 bags, 3 bags hold the 12 already told.
      EXPECT_NE(problem.QuestionType, problem.NumberLimit);
    }
  }
  Problem none{.ProblemVariant = 1};
  EXPECT_FALSE(DrawUnitReduction(none, {}, random));
}

class UnitReductionWindow : public ExerciseFixture {
 protected:
  UnitReductionWindow() { context_.Settings.ShowReward = false; }
};

// Only the product of the second line may be turned, 4 x 7 or 7 x 4; the division that asks for a
// count may not. The summary keeps the story's order, which differs by kind: 3, 12, 7 for story 0,
// but 12, 3, 20 for story 4. The last rows try long numbers: 10000 : 2 = 5000, times 98 is 490000;
// 9999 : 99 = 101, and 9898 : 101 = 98.
TEST_F(UnitReductionWindow, TheFactorsMayBeSwappedAndOnlyNaturalNumbersAreRight) {
  // 12 kg in 3 bags: 4 kg a bag, 28 kg in 7 bags; 20 pens' worth of 12 for 3: 5 pens.
  ExpectVerdicts("frmTQUnitReduction",
                 {
                     {Reduction(0, 2, 12, 3, 7), "28"},
                     {Reduction(0, 2, 12, 3, 7), "028", false},
                     {Reduction(0, 2, 12, 3, 7), "27", false},
                     {Reduction(0, 1, 12, 3, 7), "12|:3|4|4|x7|28|28"},
                     {Reduction(0, 1, 12, 3, 7), "12|:3|4|7|x4|28|28"},
                     {Reduction(0, 1, 12, 3, 7), "12|/3|4|4|*7|28|28"},
                     {Reduction(0, 1, 12, 3, 7), "12|:3|4|4|x4|28|28", false},
                     {Reduction(0, 1, 12, 3, 7), "12|:3|4|5|x7|28|28", false},
                     {Reduction(0, 1, 12, 3, 7), "12|:3|4|4|:7|28|28", false},
                     {Reduction(0, 1, 12, 3, 7), "3|:12|4|4|x7|28|28", false},  // a share is not commutative
                     {Reduction(0, 0, 12, 3, 7), "3|12|7|12|:3|4|4|x7|28|28"},
                     {Reduction(0, 0, 12, 3, 7), "12|3|7|12|:3|4|4|x7|28|28", false},
                     {Reduction(4, 2, 12, 3, 20), "5"},
                     {Reduction(4, 1, 12, 3, 20), "12|:3|4|20|:4|5|5"},
                     {Reduction(4, 1, 12, 3, 20), "12|:3|4|4|:20|5|5", false},
                     {Reduction(4, 1, 12, 3, 20), "12|:3|4|20|x4|5|5", false},
                     {Reduction(4, 0, 12, 3, 20), "12|3|20|12|:3|4|20|:4|5|5"},
                     {Reduction(4, 0, 12, 3, 20), "3|12|20|12|:3|4|20|:4|5|5", false},
                     {Reduction(3, 0, 10000, 2, 98), "2|10000|98|10000|:2|5000|5000|x98|490000|490000"},
                     {Reduction(7, 0, 9999, 99, 9898), "9999|99|9898|9999|:99|101|9898|:101|98|98"},
                 });
}

TEST_F(UnitReductionWindow, EveryStoryLaysOutSoundlyAtItsLargestInEachPresentation) {
  const std::vector<StoryRecord> stories = Stories();
  Visit("frmTQUnitReduction", "FUR_3203", [&](ExerciseWindow& window, robot::Pupil&) {
    for (std::size_t i = 0; i < stories.size(); ++i) {
      const Whole most_second = stories[i].DataType == 1 ? 49 : 98;
      // Gives 50, 500 and 5000 for the data types 1, 2 and 3. Two groups then make a total of 100,
      // 1000 or 10000, one digit longer than the share.
      const Whole share = Pow10(stories[i].DataType + 1) / 2;
      for (const Whole option : {0, 1, 2}) {
        Problem problem = Reduction(static_cast<Whole>(i), option, 2 * share, 2, most_second);
        // Reduction judges the kind by the row's place, so the row's own kind is set over it.
        problem.ProblemVariant = stories[i].StoryKind;
        // A count needs an amount that the share divides: for type 1, 50 x 49 = 2450, which leads
        // back to 49 items.
        if (stories[i].StoryKind != 1) problem.Operand2Real = static_cast<double>(share * most_second);
        window.Pose(problem);
        EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << i << " " << option;
      }
    }
  });
}

TEST_F(UnitReductionWindow, TheHintOfTheSecondFactorFollowsThePupilsOrder) {
  Visit("frmTQUnitReduction", "FUR_3201", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Reduction(0, 1, 12, 3, 7));
    // The pupil puts 7 first in the product, so the hint owes the share 4 and not the 7 that the
    // order 4 x 7 would put there.
    PressKeys(pupil, "12|:3|4|7|x");
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "12|:|3|4|7|x|4||");
    // The 2 goes into the result box after the hinted 4. Erasing it empties that box alone, and
    // the 4 stays.
    pupil.Type("2");
    pupil.ClickKeypad(kEraseKey);  // empties the box, as a pupil who starts the product again wants
    EXPECT_EQ(Boxes(window), "12|:|3|4|7|x|4||");
  });
}

}  // namespace
}  // namespace quorvia
