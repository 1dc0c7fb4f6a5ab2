/*
 * Checks the percentage exercise from its story table to the typed answer. The first test draws
 * numbers for each story, then tells it and holds both the text and the numbers to what a textbook
 * would print. The window tests leave the table aside and pose fixed numbers through Percentage.
 * Kind 1 asks for the percentage, kind 2 for the part and kind 3 for the whole, in the stories as
 * in the window.
 */
#include "core/tables/data_source.h"
#include "exercises/word_problems/percent/percent_story.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

// A failed load shows only as an empty list, which the count of ten stories in the test below
// turns into a failure.
std::vector<PercentRecord> Stories() {
  auto stories = DataSource::LoadPercentTemplates(ProgramDir() + "/Common/" + kPercentTemplateFile);
  return stories ? std::move(*stories) : std::vector<PercentRecord>{};
}

// A whole, a part and a percentage asked in numbers.
Problem Percentage(Whole kind, Whole option, ScaledDecimal whole, ScaledDecimal part, ScaledDecimal percent) {
  // The percentage goes into the result fields whichever of the three is asked, so for kind 2 the
  // 12 of 15 % of 80 is Operand2 and not ResultValue. The three must agree already, as nothing is
  // worked out here.
  return {.ResultValue = percent.Mantissa,
          .ResultPlaces = percent.Places,
          .Operand1 = whole.Mantissa,
          .Operand1Places = whole.Places,
          .Operand2 = part.Mantissa,
          .Operand2Places = part.Places,
          .ProblemMode = 1,
          .ProblemOption = option,
          .ProblemVariant = kind};
}

TEST(PercentStory, EveryStoryOfTheTableFillsItsPlaceholdersWithNumbersThatAgree) {
  const std::vector<PercentRecord> stories = Stories();
  ASSERT_EQ(stories.size(), 10u);
  RandomSource random(4);
  // The counts 3, 4 and 3 add up to the ten stories, so no story can be of another kind.
  for (const Whole kind : {1, 2, 3}) {
    EXPECT_EQ(std::ranges::count(stories, kind, &PercentRecord::QuestionType), kind == 2 ? 4 : 3) << kind;
  }
  for (std::size_t i = 0; i < stories.size(); ++i) {
    for (int draw = 0; draw < 30; ++draw) {
      Problem problem{.ProblemMode = 2, .ProblemOption = draw % 2, .ProblemVariant = stories[i].QuestionType};
      // The list holds this one story, so the numbers drawn belong to the story that is told from
      // them below.
      ASSERT_TRUE(DrawPercentage(problem, {stories[i]}, random)) << i;
      ASSERT_TRUE(IsSoundPercentage(problem)) << i;
      const PercentStory told = TellPercentage(problem, stories[i]);
      for (const QString& text : {told.Question, told.AnswerLine, told.AnswerUnit}) {
        ASSERT_FALSE(text.isEmpty()) << i;
        // One of these signs left in a text means a placeholder that was not filled.
        ASSERT_FALSE(text.contains('<') || text.contains('>') || text.contains('+')) << i << ": " << text;
      }
      // A question of kind 3 asks for the whole and can give only the part; the other two kinds
      // both give the whole.
      const QString given = told.Kind == 3 ? FormatTrimmed(PartOf(problem)) : FormatTrimmed(WholeOf(problem));
      EXPECT_TRUE(told.Question.contains(given)) << told.Question;
      // A class has 20 to 45 pupils, and no whole of 100 or 1000 gives the answer at sight.
      if (stories[i].Content.contains("lớp", Qt::CaseInsensitive)) {
        EXPECT_TRUE(WholeOf(problem) >= ScaledDecimal{20} && WholeOf(problem) <= ScaledDecimal{45}) << told.Question;
      }
      EXPECT_NE(WholeOf(problem), ScaledDecimal{100}) << told.Question;
      EXPECT_NE(WholeOf(problem), ScaledDecimal{1000}) << told.Question;
      // A bank takes a deposit in round sums: 7 200 000 đồng, not 7 217 300; and it pays from 0,5 % to 1 % a month,
      // in tenths of a per cent, as the books print its rates.
      if (told.AnswerUnit == u"đồng") {
        // The sum must be a multiple of a tenth of LeastA: were that 1 000 000, 7 200 000 would
        // pass and 7 217 300 would leave 17 300. The division is in whole numbers, so a story in
        // đồng needs a LeastA of at least 10, or the divisor would be zero.
        EXPECT_EQ(WholeOf(problem).Mantissa % (static_cast<Whole>(stories[i].LeastA) / 10), 0) << told.Question;
        const ScaledDecimal rate = PercentOf(problem);
        // {5, 1} is 0,5. The count of places is tested as well because 0,75 lies within the range
        // but is not in tenths.
        EXPECT_TRUE((rate >= ScaledDecimal{5, 1} && rate <= ScaledDecimal{1} && rate.Places <= 1)) << told.Question;
      }
    }
  }
  // No story is of kind 4, so the draw has to report failure even with the full table at hand.
  Problem none{.ProblemMode = 2, .ProblemVariant = 4};
  EXPECT_FALSE(DrawPercentage(none, stories, random));
}

class PercentWindow : public ExerciseFixture {
 protected:
  PercentWindow() { context_.Settings.ShowReward = false; }
};

// Here the working counts by value too: 0,5250 passes for 0,525 and 12,0 for 12. The factors may
// change places but each is needed once, so 15 x 15 is refused, and a division keeps its order. A
// right working does not save a wrong last line, as 12 and then 13 shows.
TEST_F(PercentWindow, FactorsMaySwapAndNumbersCountByTheirValue) {
  // 15 % of 80 is 12; 315 is 52,5 % of 600; 25 % of 120 is 30; 5 % of 70 is 3,5.
  const Problem part = Percentage(2, 0, {80}, {12}, {15});
  const Problem ratio = Percentage(1, 0, {600}, {315}, {525, 1});
  const Problem whole = Percentage(3, 0, {120}, {30}, {25});
  // With option 1 there is no working to fill in, so the keys are the answer alone.
  const Problem short_part = Percentage(2, 1, {70}, {35, 1}, {5});
  ExpectVerdicts("frmTQPercentRation", {
                                           {part, "15|x80|:100|12|12"},
                                           {part, "15|x80|:10012|12"},
                                           {part, "80|x15|:100|12|12"},
                                           {part, "15|*80|/100|12,012,0"},
                                           {part, "15|x15|:100|12|12", false},
                                           {part, "15|:80|x100|12|12", false},
                                           {part, "15|x80|:100|12|13", false},
                                           {ratio, "315|:600|0,525|52,5|52,5"},
                                           {ratio, "315|:600|0,525052,50|52,5"},
                                           {ratio, "600|:315|0,525|52,5|52,5", false},
                                           {ratio, "315|:600|0,525|52,5|52,7", false},
                                           {whole, "30|x100|:25|120|120"},
                                           {whole, "100|x30|:25|120|120"},
                                           {whole, "30|x100|:25|120|12", false},
                                           {short_part, "3,5"},
                                           {short_part, "3,50"},
                                           {short_part, "3", false},
                                           {short_part, "3,7", false},
                                       });
}

TEST_F(PercentWindow, TheLargestProblemsLayOutSoundly) {
  Visit("frmTQPercentRation", "TQ5102", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Whole kind : {1, 2, 3}) {
      for (const Whole option : {0, 1}) {
        // 97,67 % of 999 999 is 976 699,0233, so the three numbers agree at this length; a change
        // to one of them means working out the others again. As each kind asks for another of the
        // three, each number takes its turn as the answer.
        window.Pose(Percentage(kind, option, {999999}, {9766990233, 4}, {9767, 2}));
        EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << kind << " " << option;
      }
    }
  });
}

}  // namespace
}  // namespace quorvia
