/*
 * Poses hand-built problems to the one-step and two-step story windows and checks verdicts, marks,
 * hints, units and layout. OneStep and TwoStep pack the numbers into a Problem, whose ProblemMode
 * picks the story by its place in the table. ExpectVerdicts then pairs a problem with the keys of
 * a pupil, while Visit opens a window for tests that look at single boxes or painted texts. The
 * chosen places depend on the order of the table rows, which the first test guards.
 */
#include "core/tables/data_source.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/box_answer.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

// Stories of the tables by their place: one-step 0 a sum, 8 a difference, 16 a product told in a summary of one
// line, 17 one in two lines, 24 a sharing; two-step 0 "more" then a sum, 4 "fewer" then a sum, 13 a part then a
// difference.
enum : Whole { kSum = 0, kDifference = 8, kProductInOneLine = 16, kProduct = 17, kSharing = 24 };
// These places are used both as indexes into the loaded tables and as ProblemMode, so moving rows
// in a table file puts the tests onto other stories.
enum : Whole { kMore = 0, kFewer = 4, kPartTaken = 13 };

// The second number travels in a different field by operation: 8 + 5 is stored as AnswerBig 8 and
// AnswerSmall 5, but 12 : 3 as AnswerBig 12 and QuestionType 3 with AnswerSmall 0. The result is
// not stored. The option sets how much the pupil writes: 0 the summary and the working, 1 the
// working, 2 the result alone.
Problem OneStep(Operation operation, Whole option, Whole first, Whole second, Whole story) {
  const bool additive = operation == Operation::Add || operation == Operation::Subtract;
  return {.OperationCode = static_cast<Whole>(operation),
          .QuestionType = additive ? 0 : second,
          .ProblemMode = story,
          .ProblemOption = option,
          .AnswerBig = first,
          .AnswerSmall = additive ? second : 0};
}

// X op D = Y, then X + Y or X - Y.
Problem TwoStep(Whole first_operation, Whole second_operation, Whole option, Whole first, Whole number, Whole found,
                Whole story) {
  // The caller must supply a first result that agrees with the other two numbers, since nothing is
  // computed here: TwoStep(4, 2, 1, 20, 4, 5, ...) means 20 : 4 = 5, then 20 - 5. Operation codes
  // count from 1 here, so 1 adds, 2 subtracts and 4 divides.
  return {.OperationCode = first_operation,
          .FirstOperationCode = second_operation,
          .QuestionType = number,
          .ProblemMode = story,
          .ProblemOption = option,
          .AnswerBig = first,
          .AnswerSmall = found};
}

// The test framework builds a new fixture for each test, so the reward is off before the body
// opens a window and no setting carries over from one test to the next.
class TemplateWindows : public ExerciseFixture {
 protected:
  TemplateWindows() { context_.Settings.ShowReward = false; }
};

TEST(TemplateTables, TheStoriesThatTheTestsNameAreOfTheirKinds) {
  const auto one = DataSource::LoadOneStepTemplates(ProgramDir() + "/Common/" + kOneStepTemplateFile);
  const auto two = DataSource::LoadTwoStepTemplates(ProgramDir() + "/Common/" + kTwoStepTemplateFile);
  // Both tables are dereferenced below, so the test has to stop here if either failed to load.
  ASSERT_TRUE(one && two);
  EXPECT_EQ((*one)[kSum].StoryKind, 0);
  EXPECT_EQ((*one)[kDifference].StoryKind, 1);
  // An empty SLine2 is what sets the summary of one line apart from that of two.
  EXPECT_TRUE((*one)[kProductInOneLine].StoryKind == 2 && (*one)[kProductInOneLine].SLine2.isEmpty());
  EXPECT_TRUE((*one)[kProduct].StoryKind == 2 && !(*one)[kProduct].SLine2.isEmpty());
  EXPECT_EQ((*one)[kSharing].StoryKind, 3);
  EXPECT_TRUE((*two)[kMore].StoryKind == 1 && (*two)[kMore].FirstStepKind == 1);
  EXPECT_TRUE((*two)[kFewer].StoryKind == 2 && (*two)[kFewer].FirstStepKind == 1);
  EXPECT_TRUE((*two)[kPartTaken].StoryKind == 4 && (*two)[kPartTaken].FirstStepKind == 2);
}

// A sum or product may be turned round in the working, but the two numbers of the summary must
// stand in the story's order, and a difference or sharing may not be turned at all.
TEST_F(TemplateWindows, OneStepSumsAndProductsGoEitherWayAndOnlyTheShortSolutionTakesLeadingZeros) {
  using enum Operation;
  // Keys are given box by box, with a bar to move on: "8|+5|13|13" is the first number, the sign
  // and second number, the result, then the answer line. A sign leads on by itself, and so does a
  // fourth digit here: "10001000" fills two boxes with 1000. Option 0 puts the summary's numbers
  // in front. Leading zeros pass with option 1 ("08", "013") but fail with options 0 and 2. A
  // trailing false marks an answer that must be judged wrong.
  ExpectVerdicts("frmTQType1_General", {
                                           {OneStep(Add, 1, 8, 5, kSum), "8|+5|13|13"},
                                           {OneStep(Add, 1, 8, 5, kSum), "5|+8|13|13"},
                                           {OneStep(Add, 1, 8, 5, kSum), "08|+5|13|013"},
                                           {OneStep(Add, 1, 8, 5, kSum), "8|-5|13|13", false},
                                           {OneStep(Add, 1, 8, 5, kSum), "8|+5|13|", false},
                                           {OneStep(Add, 0, 8, 5, kSum), "8|5|8|+5|13|13"},
                                           {OneStep(Add, 0, 8, 5, kSum), "5|8|8|+5|13|13", false},
                                           {OneStep(Add, 0, 8, 5, kSum), "8|5|08|+5|13|13", false},
                                           {OneStep(Add, 2, 8, 5, kSum), "13"},
                                           {OneStep(Add, 2, 8, 5, kSum), "013", false},
                                           {OneStep(Subtract, 1, 13, 5, kDifference), "13|-5|8|8"},
                                           {OneStep(Subtract, 1, 13, 5, kDifference), "5|-13|8|8", false},
                                           {OneStep(Subtract, 0, 7, 7, kDifference), "7|7|7|-7|0|0"},
                                           {OneStep(Multiply, 0, 4, 3, kProduct), "4|3|4|X3|12|12"},
                                           {OneStep(Multiply, 0, 4, 3, kProduct), "4|3|3|*4|12|12"},
                                           {OneStep(Multiply, 0, 4, 3, kProduct), "3|4|4|x3|12|12", false},
                                           {OneStep(Multiply, 0, 5, 3, kProductInOneLine), "5|3|5|x3|15|15"},
                                           {OneStep(Multiply, 1, 125, 8, kProduct), "125|x8|10001000"},
                                           {OneStep(Divide, 0, 12, 3, kSharing), "12|3|12|/3|4|4"},
                                           {OneStep(Divide, 0, 12, 3, kSharing), "12|3|3|:12|4|4", false},
                                       });
}

// Each of the two lines is judged for its own order: both sums may be turned, while 20 : 4 and 20
// - 5 may not. A first result of 0 has to be written, as leaving its box empty in either line
// fails.
TEST_F(TemplateWindows, TwoStepLinesTakeTheirOrderAndAnEmptyBoxIsWrongEvenForZero) {
  // The first seven entries are the first line, the second line and the answer:
  // "8|+5|13|8|+13|21|21". Here "021" fails in the answer even with option 1. In the last row
  // "1998999" is the first result 1998 followed by 999, and "+199829972997" is the sign, 1998,
  // then 2997 twice.
  ExpectVerdicts("frmTQType1_General2", {
                                            {TwoStep(1, 1, 1, 8, 5, 13, kMore), "8|+5|13|8|+13|21|21"},
                                            {TwoStep(1, 1, 1, 8, 5, 13, kMore), "5|+8|13|13|+8|21|21"},
                                            {TwoStep(1, 1, 1, 8, 5, 13, kMore), "8|+5|13|8|+13|21|021", false},
                                            {TwoStep(1, 1, 0, 8, 5, 13, kMore), "8|5|8|+5|13|8|+13|21|21"},
                                            {TwoStep(1, 1, 0, 8, 5, 13, kMore), "5|8|8|+5|13|8|+13|21|21", false},
                                            {TwoStep(1, 1, 2, 8, 5, 13, kMore), "21"},
                                            {TwoStep(4, 2, 1, 20, 4, 5, kPartTaken), "20|:4|5|20|-5|15|15"},
                                            {TwoStep(4, 2, 1, 20, 4, 5, kPartTaken), "20|:4|5|5|-20|15|15", false},
                                            {TwoStep(4, 2, 1, 20, 4, 5, kPartTaken), "4|:20|5|20|-5|15|15", false},
                                            {TwoStep(2, 1, 1, 7, 7, 0, kFewer), "7|-7|0|7|+0|7|7"},
                                            {TwoStep(2, 1, 1, 7, 7, 0, kFewer), "7|-7|0|0|+7|7|7"},
                                            {TwoStep(2, 1, 1, 7, 7, 0, kFewer), "7|-7||7|+0|7|7", false},
                                            {TwoStep(2, 1, 1, 7, 7, 0, kFewer), "7|-7|0|7|+|7|7", false},
                                            {TwoStep(1, 1, 1, 999, 999, 1998, kMore), "999|+999|1998999|+199829972997"},
                                        });
}

TEST_F(TemplateWindows, OperandsWrittenInTheOtherRightOrderAreNotMarkedWrong) {
  Visit("frmTQType1_General", "FTQ1_2102", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(OneStep(Operation::Add, 1, 8, 5, kSum));
    // The sum is turned round and only its result is wrong, so of the five boxes (5, +, 8, 14, 13)
    // just the fourth may be marked. Comparing box by box with 8 + 5 would mark the first and
    // third too.
    EXPECT_FALSE(Check(pupil, "5|+8|14|13"));
    // A cast to a reference throws if the answer is of another type, so the test fails here
    // instead of reading boxes that are not there.
    const auto& answer = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
    std::vector<bool> wrong;
    for (int box = 0; box < answer.Count(); ++box) {
      wrong.push_back(answer.Box(box).CurrentState() == AnswerBox::State::Wrong);
    }
    EXPECT_EQ(wrong, (std::vector<bool>{false, false, false, true, false}));
  });
}

TEST_F(TemplateWindows, WhatBelongsInAWrongBoxIsWrittenUnderItAsLargeAsTheBoxsOwnText) {
  Visit("frmTQType1_General2", "FTQ2_3101", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(TwoStep(1, 1, 1, 8, 5, 13, kMore));
    // Two boxes are wrong, the sign (- for +) and the first result (12 for 13); the others are
    // right and must show nothing beneath them.
    EXPECT_FALSE(Check(pupil, "8|-5|12|8|+13|21|21"));
    const auto& answer = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
    QStringList shown;
    for (int i = 0; i < answer.Count(); ++i) {
      const AnswerBox& box = answer.Box(i);
      // The correction is a Label that hangs on the box as a child item. Other children and hidden
      // labels are passed over, so the list holds what the pupil sees, in box order.
      for (const QGraphicsItem* child : box.childItems()) {
        const auto* solution = dynamic_cast<const Label*>(child);
        if (!solution || !solution->isVisible()) continue;
        shown.append(solution->Text());
        EXPECT_EQ(solution->Style().Points, box.Style().Text.Points) << solution->Text().toStdString();
        // The label's area is first brought into the box's coordinates, where y grows downwards;
        // its top must then lie at or below the lower edge of the box.
        EXPECT_GE(solution->mapRectToItem(&box, solution->Occupies()->Area).top(), box.Rect().bottom());
      }
    }
    // The sign too, which would be a thin stroke at a smaller size.
    EXPECT_EQ(shown, (QStringList{"+", "13"}));
    EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty());
  });
}

TEST_F(TemplateWindows, ASignAloneIsNoOneStepAnswerToCheck) {
  Visit("frmTQType1_General", "FTQ1_2102", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(OneStep(Operation::Add, 1, 8, 5, kSum));
    // The empty part before the bar leaves the first box blank. No verdict at all is something
    // other than a wrong one, and the counter below shows that no check was spent on it.
    EXPECT_EQ(Verdict(pupil, "|+"), std::nullopt);
    EXPECT_EQ(context_.CheckCount, 0);
  });
}

TEST_F(TemplateWindows, TheHintCompletesTheOrderBegunAndTheEraseKeyTakesADigitBack) {
  Visit("frmTQType1_General2", "FTQ2_3101", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(TwoStep(1, 1, 1, 8, 5, 13, kMore));
    // The problem is posed as 8 + 5, but the pupil begins with 5. The second hint must therefore
    // give 8; a hint that kept to the posed order would give 5 and spoil the sum.
    pupil.Type("5");
    pupil.Press(Qt::Key_Tab);
    pupil.Click(Command::Hint);  // the sign
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "5|+|8||||||");
    // No key is needed before typing, because the hint has moved the pupil on to the next box.
    pupil.Type("13");
    EXPECT_EQ(Boxes(window), "5|+|8|13|||||");
    // Erasing takes one digit from the box being written, so 13 becomes 1 and the boxes filled by
    // hints stay.
    pupil.ClickKeypad(kEraseKey);
    EXPECT_EQ(Boxes(window), "5|+|8|1|||||");
  });
}

// A summary names the unit of every quantity, as a textbook's does, and none after a number of times: "Buổi sáng:
// 17 l", "Buổi chiều ít hơn: 14 l", but "Số lần giảm đi: 4".
TEST_F(TemplateWindows, TheTwoStepSummaryNamesTheUnitOfEveryQuantity) {
  const auto stories = DataSource::LoadTwoStepTemplates(ProgramDir() + "/Common/" + kTwoStepTemplateFile);
  ASSERT_TRUE(stories);
  Visit("frmTQType1_General2", "FTQ2_3101", [&](ExerciseWindow& window, robot::Pupil&) {
    // Each pair holds a problem and the number of units in its summary. For the third the 4 is a
    // number of times and has no unit, so one unit in the summary and one in the answer line make
    // 2 painted units in all; the other two problems make 3.
    for (const auto& [problem, summary_units] : {std::pair{TwoStep(1, 1, 0, 8, 5, 13, kMore), 2},
                                                 {TwoStep(2, 1, 0, 8, 5, 3, kFewer), 2},
                                                 {TwoStep(4, 2, 0, 20, 4, 5, kPartTaken), 1}}) {
      window.Pose(problem);
      // Painted texts are compared whole, so spaces around the unit in the table would hide a
      // match.
      const QString unit = (*stories)[problem.ProblemMode].Unit1.trimmed();
      ASSERT_FALSE(unit.isEmpty());
      // The summary's units, and that of the answer line.
      EXPECT_EQ(std::ranges::count(robot::PaintedTexts(window), unit, &robot::PaintedText::Text), summary_units + 1)
          << problem.ProblemMode;
    }
  });
}

TEST_F(TemplateWindows, EveryStoryLaysOutSoundlyAtItsLargestInEachPart) {
  for (const auto& [window_id, file, code] : {std::tuple{"frmTQType1_General", kOneStepTemplateFile, "FTQ1_3200"},
                                              std::tuple{"frmTQType1_General2", kTwoStepTemplateFile, "FTQ2_3201"}}) {
    // The view compares characters; comparing two plain char pointers would compare addresses.
    const bool one_step = std::string_view(window_id) == "frmTQType1_General";
    const auto stories = one_step ? DataSource::LoadOneStepTemplates(ProgramDir() + "/Common/" + file)
                                  : DataSource::LoadTwoStepTemplates(ProgramDir() + "/Common/" + file);
    ASSERT_TRUE(stories);
    Visit(window_id, code, [&](ExerciseWindow& window, robot::Pupil&) {
      for (std::size_t i = 0; i < stories->size(); ++i) {
        const StoryRecord& story = (*stories)[i];
        // The numbers below must agree with each other, since the builders do not compute. One
        // step: 999 + 999, 999 - 998 = 1, 999 x 1 and 996 : 4 = 249, where 996 is taken because 4
        // does not divide 999. Two steps start from 996: with 995 they give 1991 or 1, with 4 they
        // give 3984 or 249, and that first result is passed along.
        for (const Whole option : {0, 1, 2}) {
          // The largest numbers that the teacher may give.
          Problem problem =
              one_step ? OneStep(static_cast<Operation>(story.StoryKind), option, story.StoryKind == 3 ? 996 : 999,
                                 story.StoryKind == 1   ? 998
                                 : story.StoryKind == 2 ? 1
                                 : story.StoryKind == 3 ? 4
                                                        : 999,
                                 static_cast<Whole>(i))
                       : TwoStep(story.StoryKind, story.FirstStepKind, option, 996, story.StoryKind <= 2 ? 995 : 4,
                                 story.StoryKind == 1   ? 1991
                                 : story.StoryKind == 2 ? 1
                                 : story.StoryKind == 3 ? 3984
                                                        : 249,
                                 static_cast<Whole>(i));
          // One window serves all stories and options in turn, so this also tries the change from
          // one layout to the next.
          window.Pose(problem);
          EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << window_id << " " << i << " " << option;
          EXPECT_GE(robot::SmallestTextScale(window), 0.7) << window_id << " " << i << " " << option;
          EXPECT_EQ(UnreadableTexts(window), QStringList()) << window_id << " " << i << " " << option;
        }
      }
    });
  }
}

// Where the board has room, the story and its working are written at seven tenths of an instruction at least: only a
// long story makes them smaller, and never below six tenths.
TEST_F(TemplateWindows, AShortStoryIsWrittenLargeWhereTheBoardHasRoom) {
  Visit("frmTQType1_General", "", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Whole option : {0, 1, 2}) {
      window.Pose(OneStep(Operation::Add, option, 8, 5, kSum));
      for (const robot::PaintedText& text : robot::TextsToRead(window)) {
        // The 0.05 of a point is room for rounding: at 20 ordinary points the limit would be 13.95
        // and not 14.
        EXPECT_GE(text.Points, 0.7 * kOrdinaryPoints - 0.05) << option << " " << text.Text.toStdString();
      }
    }
  });
}

}  // namespace
}  // namespace quorvia
