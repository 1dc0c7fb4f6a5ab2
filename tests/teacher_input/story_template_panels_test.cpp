/*
 * Tests the two panels that make stories from templates, with one step and with two: which numbers
 * they refuse, where they store the accepted ones, how the arrows leaf through the stories and
 * which operation a panel opens on. The operation options run from 0 to 3 in both panels, for
 * adding, subtracting, multiplying and dividing. The one-step panel stores that code as it is,
 * whereas the two-step panel stores it one higher, so the expected codes differ between them.
 */
#include <set>

#include "core/tables/data_source.h"
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

const InputRequest kOneStep = InputPanel(TeacherPanel::OneStepStory);
const InputRequest kTwoStep = InputPanel(TeacherPanel::TwoStepStory);

using StoryTemplatePanels = InputFixture;

TEST_F(StoryTemplatePanels, AcceptAndRefuseTheNumbersOfAStory) {
  // The values are the operation, the first number and the second; without an option the panel
  // keeps the operation it opened with. Many rows come in pairs on either side of a limit: 100 ×
  // 10 = 1000 passes and 101 × 10 = 1010 does not, 84 is divisible by 4 and 85 is not. A sum has
  // no such cap, as 999 + 999 passes. A number of 0, a leading zero, a missing number and 1000 are
  // all refused as input.
  const std::tuple<InputRequest, const char*, const char*> cases[] = {
      {kOneStep, "OptOp_tq1=1;25;25", "accepted"},
      {kOneStep, "OptOp_tq1=1;24;25", "Số thứ 2 không được lớn hơn số thứ nhất!"},
      {kOneStep, "OptOp_tq1=2;100;10", "accepted"},
      {kOneStep, "OptOp_tq1=2;101;10", "Tích 2 số phải ≤ 1000!"},
      {kOneStep, "OptOp_tq1=3;84;4", "accepted"},
      {kOneStep, "OptOp_tq1=3;85;4", "Số thứ nhất phải chia hết cho nhân tử!"},
      {kOneStep, "0;5", "Bộ dữ liệu nhập không hợp lệ!"},
      {kOneStep, "07;5", "Bộ dữ liệu nhập không hợp lệ!"},
      {kOneStep, "5;", "Bộ dữ liệu nhập không hợp lệ!"},
      {kOneStep, "1000;5", "Bộ dữ liệu nhập không hợp lệ!"},
      {kOneStep, "OptOp_tq1=0;999;999", "accepted"},
      {kTwoStep, "OptOp=3;84;4", "accepted"},
      {kTwoStep, "OptOp=3;85;4", "Số thứ nhất phải chia hết cho thừa số!"},
      // No story makes a number 1 time larger or smaller.
      {kTwoStep, "OptOp=3;84;1", "Số lần giảm đi phải lớn hơn 1!"},
      {kTwoStep, "OptOp=2;100;1", "Số lần gấp phải lớn hơn 1!"},
      {kTwoStep, "OptOp=1;25;25", "accepted"},
      {kTwoStep, "OptOp=1;45;50", "Số hạng không được lớn hơn số thứ nhất!"},
      {kTwoStep, "OptOp=2;100;10", "accepted"},
      {kTwoStep, "OptOp=2;101;10", "Tích số thứ nhất và thừa số phải ≤ 1000!"},
      {kTwoStep, "OptOp=0;0;4", "Bộ dữ liệu nhập không hợp lệ!"},
      {kTwoStep, "OptOp=0;12;07", "Bộ dữ liệu nhập không hợp lệ!"},
  };
  for (const auto& [request, values, verdict] : cases) {
    EXPECT_EQ(Submit(request, values), verdict) << values;
  }
}

TEST_F(StoryTemplatePanels, WriteTheStoryAndItsNumbersIntoTheirSlots) {
  const Problem& p = problem_;
  // ASSERT stops the test on a refusal, as the lines after it would otherwise read values this
  // submit never wrote.
  ASSERT_EQ(Submit(kOneStep, "OptOp_tq1=3;OptSolutiontq1=1;84;4"), "accepted");
  // For a division the second number goes to QuestionType; for the sum below it goes to
  // AnswerSmall.
  EXPECT_EQ(std::tuple(p.OperationCode, p.ProblemOption, p.AnswerBig, p.QuestionType), std::tuple(3, 1, 84, 4));
  EXPECT_GE(p.ProblemMode, 24) << "a sharing story";
  ASSERT_EQ(Submit(kOneStep, "OptOp_tq1=0;OptSolutiontq1=2;8;5"), "accepted");
  EXPECT_EQ(std::tuple(p.OperationCode, p.ProblemOption, p.AnswerBig, p.AnswerSmall), std::tuple(0, 2, 8, 5));
  EXPECT_LT(p.ProblemMode, 8) << "a story of a sum";

  // The second quantity follows from the first step: 84 : 4 = 21.
  ASSERT_EQ(Submit(kTwoStep, "OptOp=3;84;4"), "accepted");
  // Option 3 is stored as 4 here. The divisor again goes to QuestionType, which leaves AnswerSmall
  // for the quotient 21.
  EXPECT_EQ(std::tuple(p.OperationCode, p.AnswerBig, p.QuestionType, p.AnswerSmall), std::tuple(4, 84, 4, 21));
  EXPECT_TRUE(p.FirstOperationCode == 1 || p.FirstOperationCode == 2);
}

TEST_F(StoryTemplatePanels, TheArrowsLeafThroughTheStoriesOfTheOperationAndStopAtTheEnds) {
  const auto stories = DataSource::LoadTwoStepTemplates(ProgramDir() + "/Common/" + kTwoStepTemplateFile);
  ASSERT_TRUE(stories);
  // The expected count comes from the templates, so adding a story needs no change here. The 2 is
  // the stored code of a difference, which the panel offers as option 1.
  const auto differences = static_cast<int>(DataSource::Search1(*stories, 2, DataSource::kAny).size());
  const auto dialog = Open(kTwoStep);
  const auto* text = dialog->findChild<QLabel*>("Lblde");
  ASSERT_TRUE(text);
  robot::FillInput(*dialog, {"OptOp=1"});
  // As many steps back as there are stories reach the first one from wherever the panel opened,
  // and the surplus presses rely on the arrow stopping there.
  for (int i = 0; i < differences; ++i) robot::FillInput(*dialog, {"CmdPrevious"});
  QStringList seen;
  // Looks once more than there are stories, so the last press of the arrow that is checked goes
  // past the end; a story already seen is not added again.
  for (int i = 0; i <= differences; ++i) {
    if (!seen.contains(text->text())) seen.append(text->text());
    robot::FillInput(*dialog, {"CmdNext"});
  }
  EXPECT_EQ(seen.size(), differences) << "each story of a difference once, the last one kept";
  // These words mark a difference, so leafing into the stories of another operation would show.
  for (const QString& story : seen) EXPECT_TRUE(story.contains("ít hơn") || story.contains("nhẹ hơn")) << story;
}

// The panel opens on the operation of the problem on the board, where the item tells it; on one that the item does
// not tell, it opens on the item's operations as the pupil's draw gives them, both of an item whose stories multiply
// or divide, and likewise of one whose first step multiplies or divides. Its draw keeps the operation.
TEST_F(StoryTemplatePanels, OpenOnTheOperationOfTheBoardOrOfTheItem) {
  const struct {
    const char* Code;
    InputRequest Panel;
    const char* Draw;
    // The same two operations, multiplying and dividing, in each panel's own codes: 2 and 3 with
    // one step, 3 and 4 with two.
    std::set<Whole> Operations;
    Whole FirstCode;  // of an addition on the board
  } cases[] = {{"FTQ1_220b", kOneStep, "Command9", {2, 3}, 0}, {"FTQ2_3102", kTwoStep, "CmdAuto", {3, 4}, 1}};
  for (const auto& c : cases) {
    context_.ProblemCode = c.Code;
    for (Whole on_board = c.FirstCode; on_board < c.FirstCode + 4; ++on_board) {
      const bool told = c.Operations.contains(on_board);
      std::set<Whole> drawn;
      // For an operation the item tells, three draws check that it is kept. Otherwise both
      // operations have to turn up, which takes many more draws.
      for (int draw = 0; draw < (told ? 3 : 30); ++draw) {
        // Cleared for each draw, because an accepted one writes its operation into the problem and
        // the next panel would open on that instead of on_board.
        problem_ = {};
        problem_.OperationCode = on_board;
        EXPECT_EQ(Submit(c.Panel, c.Draw), "accepted") << c.Code;
        drawn.insert(problem_.OperationCode);
      }
      // With FTQ1_220b, an addition on the board expects both 2 and 3, while a 2 on the board
      // expects 2 alone.
      EXPECT_EQ(drawn, told ? std::set{on_board} : c.Operations) << c.Code << " with " << on_board << " on the board";
    }
  }
}

}  // namespace
}  // namespace quorvia
