/*
 * Checks how questions about a series of numbers are drawn, worded, answered and marked. The plain
 * tests work on Problem values alone: a series is drawn or completed, then AskAboutSeries turns it
 * into question text and an expected answer. The window tests pose the same kind of problem in
 * frmThongkeDL and judge the verdict after keys, mouse or hint have entered an answer. Both build
 * their problems with one helper, in which the kind selects the question and the two operands are
 * places counted from 1.
 */
#include "exercises/word_problems/charts/data_series.h"

#include <numeric>
#include <set>

#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

Problem Series(Whole kind, std::vector<Whole> numbers, Whole first = 1, Whole second = 2) {
  // Initializers in braces run in the order written, so the size is read before the last member
  // moves the vector away.
  return {.Operand1 = first,
          .Operand2 = second,
          .OperationCode = static_cast<Whole>(numbers.size()),
          .ProblemMode = kind,
          .UnitIndex = kind <= 4 ? 1 : 2,
          .NumberList = std::move(numbers)};
}

TEST(DataSeries, DrawnSeriesHoldDifferentNumbersAndMeansAreWhole) {
  // The fixed seed repeats the same draws on each run, and all kinds share the one generator, so
  // an extra draw for one kind changes the series of the later ones.
  RandomSource random(3);
  for (Whole kind = 1; kind <= 8; ++kind) {
    for (int i = 0; i < 200; ++i) {
      Problem problem{.ProblemMode = kind};
      DrawSeriesProblem(problem, random);
      const std::vector<Whole>& numbers = problem.NumberList;
      ASSERT_GE(numbers.size(), 2u);
      ASSERT_LE(numbers.size(), 7u);
      ASSERT_NE(problem.Operand1, problem.Operand2);
      // Places count from 1, so the larger one may equal the length of the series.
      ASSERT_LE(std::max(problem.Operand1, problem.Operand2), std::ssize(numbers));
      if (kind == 8) {
        ASSERT_EQ(std::reduce(numbers.begin(), numbers.end()) % std::ssize(numbers), 0);
        // Series for the mean may run up to 1006 and may repeat a number; only the other kinds
        // must hold distinct ones.
        ASSERT_LE(std::ranges::max(numbers), 999 + 7);
      } else {
        ASSERT_EQ(std::set(numbers.begin(), numbers.end()).size(), numbers.size());
      }
    }
  }
}

// A place is named as a textbook names it: the first number is "số thứ nhất", the fourth "số thứ tư".
TEST(DataSeries, QuestionsNameAPlaceByItsOrdinal) {
  // Each row holds kind, first place, second place and question. A difference names its places in
  // operand order, even where the first holds the larger number, as 70 at place seven against 10
  // at place one.
  const std::tuple<Whole, Whole, Whole, const char*> cases[] = {
      {1, 1, 2, "Số thứ nhất trong dãy là bao nhiêu?"},
      {1, 4, 2, "Số thứ tư trong dãy là bao nhiêu?"},
      {7, 7, 1, "Số thứ bảy và số thứ nhất hơn kém nhau bao nhiêu đơn vị?"},
      {7, 2, 5, "Số thứ hai và số thứ năm hơn kém nhau bao nhiêu đơn vị?"},
  };
  for (const auto& [kind, first, second, question] : cases) {
    EXPECT_EQ(AskAboutSeries(Series(kind, {10, 20, 30, 40, 50, 60, 70}, first, second)).Question, question);
  }
}

TEST(DataSeries, ATypedSeriesKeepsItsNumbersAndSortsThemAsNumbers) {
  RandomSource random(1);
  // As text, 1200 would sort before 305 and 47, so this series tells sorting by value from sorting
  // by characters; the repeated 47 must survive too.
  Problem typed = Series(5, {305, 47, 1200, 47});
  CompleteSeriesProblem(typed, random);
  EXPECT_EQ(typed.NumberList, (std::vector<Whole>{305, 47, 1200, 47}));
  EXPECT_EQ(AskAboutSeries(typed).Expected, "47; 47; 305; 1200");
  typed.ProblemMode = 6;
  EXPECT_EQ(AskAboutSeries(typed).Expected, "1200; 305; 47; 47");
  // The two halves round in opposite directions, 10.5 down and 11.5 up, so neither always rounding
  // up nor always rounding down passes both lines.
  EXPECT_EQ(AskAboutSeries(Series(8, {10, 11})).Expected, "10");  // 10,5 to the even neighbour
  EXPECT_EQ(AskAboutSeries(Series(8, {10, 13})).Expected, "12");  // 11,5
}

class DataSeriesWindow : public ExerciseFixture {
 protected:
  DataSeriesWindow() { context_.Settings.ShowReward = false; }

  // Puts the numbers into the slots by keys or by mouse, and checks.
  bool Ordered(const Problem& posed, const QStringList& entries, bool by_mouse) {
    bool right = false;
    Visit("frmThongkeDL", "C3219", [&](ExerciseWindow& window, robot::Pupil& pupil) {
      window.Pose(posed);
      // The choice of mouse or keys has to come before the entries, which are put in by whichever
      // is set.
      pupil.PreferMouse(by_mouse);
      window.CurrentAnswer()->TypeEntries(pupil, entries);
      right = Check(pupil);
    });
    return right;
  }
};

TEST_F(DataSeriesWindow, TypedAnswersAreNaturalNumbersAndARepeatedNumberIsAtAnyOfItsPlaces) {
  // For kind 2 the operand is a place, and its number is what the pupil looks for: place 1 of 47,
  // 305, 47 holds 47, so 1 and 3 are both right and 2 is wrong.
  ExpectVerdicts("frmThongkeDL", {
                                     {Series(1, {12, 305, 47}, 2), "305"},
                                     {Series(1, {12, 305, 47}, 3), "47"},
                                     {Series(1, {12, 305, 47}, 3), "12", false},
                                     {Series(2, {12, 305, 47}, 2), "2"},
                                     {Series(2, {12, 305, 47}, 2), "02", false},
                                     {Series(2, {47, 305, 47}, 1), "1"},
                                     {Series(2, {47, 305, 47}, 1), "3"},
                                     {Series(2, {47, 305, 47}, 1), "2", false},
                                     {Series(2, {90, 91, 47, 1, 2, 3, 4, 5, 6, 7, 8, 47}, 3), "12"},
                                     {Series(2, {90, 91, 47, 1, 2, 3, 4, 5, 6, 7, 8, 47}, 12), "3"},
                                     {Series(3, {12, 305, 47, 9, 10}), "5"},
                                     {Series(4, {12, 305, 47}), "364"},
                                     {Series(4, {9999, 9998, 9997, 9996, 9995, 9994, 9993}), "69972"},
                                     {Series(7, {12, 305, 47}, 3, 1), "35"},
                                     {Series(7, {12, 305, 47}, 3, 1), "59", false},
                                     {Series(8, {12, 30, 45}), "29"},
                                     {Series(8, {12, 30, 45}), "", false},
                                 });
}

TEST_F(DataSeriesWindow, OrderingsAreGivenByKeysOrByMouseAndEveryWrongSlotIsMarked) {
  for (const bool by_mouse : {false, true}) {
    EXPECT_TRUE(Ordered(Series(5, {30, 12, 45}), {"12", "30", "45"}, by_mouse));
    EXPECT_FALSE(Ordered(Series(5, {30, 12, 45}), {"12", "45", "30"}, by_mouse));
    // Two entries for three numbers leave a slot empty, which makes the whole ordering wrong.
    EXPECT_FALSE(Ordered(Series(5, {30, 12, 45}), {"12", "30"}, by_mouse));
    EXPECT_TRUE(Ordered(Series(6, {47, 1200, 47, 305}), {"1200", "305", "47", "47"}, by_mouse));
  }
  Visit("frmThongkeDL", "C3219", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Series(5, {30, 12, 45}));
    // The right order is 12, 30, 45, so the reversed entries still have 30 in place and only the
    // outer slots are marked.
    window.CurrentAnswer()->TypeEntries(pupil, {"45", "30", "12"});
    EXPECT_FALSE(Check(pupil));
    const std::vector<ShownEntry> shown = window.CurrentAnswer()->Shown();
    EXPECT_TRUE(shown[0].IsMarkedWrong);
    EXPECT_FALSE(shown[1].IsMarkedWrong);
    EXPECT_TRUE(shown[2].IsMarkedWrong);
    // No number is dropped while the verdict shows; redo empties the slots and brings back no keys.
    pupil.PreferMouse(true);
    window.CurrentAnswer()->TypeEntries(pupil, {"12"});
    EXPECT_EQ(window.CurrentAnswer()->Shown()[0].Text, "45");
    pupil.Click(Command::Redo);
    EXPECT_EQ(window.CurrentAnswer()->Shown()[0].Text, "");
    EXPECT_TRUE(window.Frame().Keypad().Path().isEmpty());
  });
  Visit("frmThongkeDL", "C3219", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Series(6, {30, 12, 45}));
    pupil.Click(Command::Hint);
    // The hint fills the slots itself, largest first for this kind, so the check below passes with
    // nothing typed.
    EXPECT_EQ(Boxes(window), "45|30|12");
    EXPECT_TRUE(Check(pupil));
  });
}

}  // namespace
}  // namespace quorvia
