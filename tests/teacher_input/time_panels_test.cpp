/*
 * Submits typed amounts of time to the teacher's time panels and compares each outcome with the
 * exact Vietnamese message or "accepted". A values string is a list of entries parted by
 * semicolons: a named entry sets that control, and a bare one fills the next amount box, an empty
 * one leaving it blank. Submit covers the whole path from the entries through the panel's check to
 * the slots of problem_, while the last two tests keep a dialog open with Open and drive it
 * through robot::FillInput. Entries take effect in order, which matters because changing the unit
 * or the operation refills the story list.
 */
#include "teacher_input/form/controls.h"
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

using testing::ElementsAre;

const InputRequest kTimeSum = InputPanel(TeacherPanel::TimeSumOrDifference);
const InputRequest kTimeProduct = InputPanel(TeacherPanel::TimeProduct);
// These two panels divide the same inputs between them by the larger unit: 9 giờ 30 phút : 3
// belongs to the even one, as 9 is a multiple of 3, and 10 giờ 30 phút : 3 to the carried one.
const InputRequest kEvenQuotient = InputPanel(TeacherPanel::TimeEvenQuotient);
const InputRequest kCarriedQuotient = InputPanel(TeacherPanel::TimeCarriedQuotient);
const InputRequest kTimeStory = InputPanel(TeacherPanel::TimeAmountStory);

using TimePanels = InputFixture;

TEST_F(TimePanels, AcceptAndRefuseAmountsOfTime) {
  // The rows pin limits from both sides and also which refusal comes first: 1 giờ 75 phút less 3
  // giờ 10 phút is refused for its hours, although 75 is out of range too. A carried quotient
  // needs hours that the divisor does not divide and a total in small units that it does: 10 × 60
  // + 30 = 630 is a multiple of 3, 10 × 60 + 20 = 620 is not. In the story divisions the
  // dividend's upper limit follows the divisor: 1009 for 10 is 100 × 10 + 9. A later check holds
  // the quotient, so 1009 giờ 50 phút : 10 = 100 giờ 59 phút is refused and 249 giờ 50 phút : 10 =
  // 24 giờ 59 phút passes.
  const std::tuple<InputRequest, const char*, const char*> cases[] = {
      {kTimeSum, "optTime=1;2;30;cmbPT=1;2;45",
       "Bộ dữ liệu thời gian thứ nhất phải lớn hơn bộ dữ liệu thời gian thứ 2"},
      {kTimeSum, "optTime=1;2;30;cmbPT=1;2;30",
       "Bộ dữ liệu thời gian thứ nhất phải lớn hơn bộ dữ liệu thời gian thứ 2"},
      {kTimeSum, "optTime=1;2;30;cmbPT=0;2;45", "accepted"},
      {kTimeSum, "optTime=1;2;60;2;45", "phút phải từ 0 đến 59"},
      {kTimeSum, "optTime=1;0;30;2;45", "giờ phải từ 1 đến 9999"},
      {kTimeSum, "optTime=1;1;75;cmbPT=1;3;10", "giờ của bộ thời gian thứ nhất phải ≥ giờ của bộ thời gian thứ 2"},
      {kTimeSum, "optTime=1;2;;2;45", "Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!"},
      {kTimeSum, "optTime=5;999;99;1;0", "accepted"},
      {kTimeSum, "optTime=5;1000;0;1;0", "thế kỉ phải từ 1 đến 999"},
      {kTimeProduct, "optTime=1;2;30;1", "Lỗi: Thừa số phải từ 2 đến 9"},
      {kTimeProduct, "optTime=4;9999;0;9", "accepted"},
      {kEvenQuotient, "optTime=1;2;30;0", "Lỗi: Số chia phải từ 2 đến 9"},
      {kEvenQuotient, "optTime=1;9;30;3", "accepted"},
      {kEvenQuotient, "optTime=1;10;30;3", "Lỗi: giờ phải chia hết cho 3"},
      {kCarriedQuotient, "optTime=1;10;30;3", "accepted"},
      {kCarriedQuotient, "optTime=1;9;30;3", "Lỗi: giờ phải không chia hết cho 3"},
      {kCarriedQuotient, "optTime=1;10;20;3", "Lỗi: giờ x 60 + phút phải chia hết cho 3"},
      {kCarriedQuotient, "optTime=4;1001;10;2", "Lỗi: Tổng độ dài của năm + tháng phải ≤ 5 "},
      {kTimeStory, "20;10;3;10", "accepted"},
      {kTimeStory, "20;10;4;10", "Giờ trong bộ dữ liệu thứ hai phải từ 1 đến 3"},
      {kTimeStory, "OptDonViTG=1;OptPhepToan=1;20;10;17;10", "accepted"},
      {kTimeStory, "OptDonViTG=1;OptPhepToan=1;20;10;18;10", "Phút trong bộ dữ liệu thứ hai phải từ 5 đến 17"},
      {kTimeStory, "OptDonViTG=1;OptPhepToan=1;40;10;31;10", "Phút trong bộ dữ liệu thứ hai phải từ 5 đến 30"},
      // The train from Hà Nội takes three hours longer at the least, as the story's problems are drawn.
      {kTimeStory, "OptPhepToan=1;CboLVan=2;7;7;4;22", "accepted"},
      {kTimeStory, "OptPhepToan=1;CboLVan=2;6;7;4;22", "Giờ trong bộ dữ liệu thứ nhất phải từ 7 đến 50"},
      {kTimeStory, "OptDonViTG=1;OptPhepToan=2;7;10;42", "accepted"},
      {kTimeStory, "OptDonViTG=1;OptPhepToan=2;7;10;43", "Thừa số phải từ 2 đến 42"},
      // A story takes what a textbook tells of it and all that its problems are drawn from.
      {kTimeStory, "OptDonViTG=1;OptPhepToan=2;CboLVan=2;7;10;7", "accepted"},
      {kTimeStory, "OptDonViTG=1;OptPhepToan=2;CboLVan=2;41;10;7", "Phút trong bộ dữ liệu thời gian phải từ 3 đến 40"},
      {kTimeStory, "OptPhepToan=2;CboLVan=2;2;10;11", "accepted"},
      {kTimeStory, "OptPhepToan=2;CboLVan=2;2;10;31", "Thừa số phải từ 10 đến 30"},
      {kTimeStory, "OptPhepToan=3;20;20;3", "Giờ x 60 + Phút phải chia hết cho 3"},
      {kTimeStory, "OptPhepToan=3;4;30;3", "accepted"},
      {kTimeStory, "OptPhepToan=3;40;;3", "Bạn chưa nhập đủ dữ liệu!"},
      {kTimeStory, "OptPhepToan=3;40;3x;3", "Sai kiểu dữ liệu. Bạn chỉ được nhập số"},
      // A division takes the divisors of its story, and a quotient that the story's product may take: 40 giờ 30 phút
      // : 10 = 4 giờ 3 phút, while a bicycle made in 999 giờ 57 phút is not, nor one made in 100 giờ 59 phút.
      {kTimeStory, "OptPhepToan=3;40;30;10", "accepted"},
      {kTimeStory, "OptPhepToan=3;40;30;3", "accepted"},
      {kTimeStory, "OptPhepToan=3;9999;30;10", "Giờ trong bộ dữ liệu thời gian phải từ 10 đến 1009"},
      {kTimeStory, "OptPhepToan=3;1009;50;10", "Giờ của thương phải từ 1 đến 24."},
      {kTimeStory, "OptPhepToan=3;249;50;10", "accepted"},
      {kTimeStory, "OptPhepToan=2;25;10;2", "Giờ trong bộ dữ liệu thời gian phải từ 1 đến 24."},
      {kTimeStory, "OptPhepToan=2;CboLVan=1;3;10;2", "Giờ trong bộ dữ liệu thời gian phải từ 1 đến 2."},
      {kTimeStory, "OptDonViTG=1;OptPhepToan=2;31;10;3", "Phút trong bộ dữ liệu thời gian phải từ 1 đến 30."},
      {kTimeStory, "OptPhepToan=3;99999;30;2", "Giờ trong bộ dữ liệu thời gian phải từ 2 đến 201"},
      {kTimeStory, "OptPhepToan=3;CboLVan=2;20;30;30", "Giờ trong bộ dữ liệu thời gian phải từ 30 đến 149"},
      {kTimeStory, "OptPhepToan=3;20;0;2", "Phút trong bộ dữ liệu thời gian phải từ 1 đến 59"},
      {kTimeStory, "OptPhepToan=3;20;30;201", "Số chia phải từ 2 đến 200"},
      {kTimeStory, "OptPhepToan=3;CboLVan=1;20;30;101", "Số chia phải từ 2 đến 100"},
      {kTimeStory, "OptPhepToan=3;CboLVan=2;20;30;9", "Số chia phải từ 10 đến 30"},
      {kTimeStory, "OptPhepToan=3;CboLVan=2;30;30;30", "accepted"},
      {kTimeStory, "OptDonViTG=1;OptPhepToan=3;CboLVan=2;20;30;11", "Số chia phải từ 2 đến 10"},
      // A class that plants 150 trees in 2 phút 30 giây is not one of the story's: its product is at most 300 phút.
      {kTimeStory, "OptDonViTG=1;OptPhepToan=3;2;30;150", "Phút trong bộ dữ liệu thời gian phải từ 150 đến 449"},
      {kTimeStory, "OptDonViTG=1;OptPhepToan=3;302;30;150", "accepted"},
  };
  for (const auto& [request, values, verdict] : cases) {
    EXPECT_EQ(Submit(request, values), AsShown(verdict)) << values;
  }
}

// An item's sums and differences of time carry, or borrow, where its title says so and only there; "tổng quát"
// takes both, and a lesson of sums takes no difference.
TEST_F(TimePanels, KeepTheCarryingOfTheirItem) {
  // Whether a row carries is decided by its small units against 60: 58 + 25 = 83 carries and 15 +
  // 35 = 50 does not, 20 − 45 borrows and 55 − 10 does not, 15 × 5 = 75 carries and 10 × 3 = 30
  // does not. The T5202a rows name no cmbPT and are still judged as subtractions, so the operation
  // comes from the item there. T5202 is the general item, hence one row that borrows and one that
  // does not.
  const std::tuple<const char*, InputRequest, const char*, const char*> cases[] = {
      {"T5201a", kTimeSum, "optTime=0;22;58;23;25",
       "Bài này là phép cộng số đo thời gian không nhớ: 22 phút 58 giây + 23 phút 25 giây có nhớ."},
      {"T5201a", kTimeSum, "optTime=1;3;15;2;35", "accepted"},
      {"T5201b", kTimeSum, "optTime=1;3;15;2;35",
       "Bài này là phép cộng số đo thời gian có nhớ: 3 giờ 15 phút + 2 giờ 35 phút không nhớ."},
      {"T5201b", kTimeSum, "optTime=0;22;58;23;25", "accepted"},
      {"T5201b", kTimeSum, "optTime=0;22;58;cmbPT=1;3;25",
       "Bài này là phép cộng số đo thời gian: 22 phút 58 giây − 3 phút 25 giây là phép trừ."},
      {"T5202a", kTimeSum, "optTime=0;3;20;2;45",
       "Bài này là phép trừ số đo thời gian không nhớ: 3 phút 20 giây − 2 phút 45 giây có nhớ."},
      {"T5202a", kTimeSum, "optTime=1;15;55;13;10", "accepted"},
      {"T5202", kTimeSum, "optTime=2;14;15;3;17", "accepted"},
      {"T5202", kTimeSum, "optTime=2;14;15;3;10", "accepted"},
      {"T5203a", kTimeProduct, "optTime=1;3;15;5",
       "Lỗi: Bài này là phép nhân số đo thời gian không nhớ: 3 giờ 15 phút × 5 có nhớ."},
      {"T5203a", kTimeProduct, "optTime=1;1;10;3", "accepted"},
  };
  for (const auto& [code, request, values, verdict] : cases) {
    // The item must be in the context before Submit, since the verdict depends on it: 3 giờ 15
    // phút + 2 giờ 35 phút is accepted under T5201a and refused under T5201b.
    context_.ActionCode = context_.ProblemCode = code;
    context_.ActionGrade = 5;
    EXPECT_EQ(Submit(request, values), QString(verdict)) << code << ' ' << values;
  }
}

TEST_F(TimePanels, WriteTheAmountsIntoTheirSlots) {
  // A reference, so the expectations below read what the latest Submit wrote.
  const Problem& p = problem_;
  EXPECT_EQ(Submit(kTimeSum, "optTime=4;3;7;cmbPT=1;1;9"), "accepted");
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  // UnitIndex is not the number of the chosen option: optTime=4 is stored as 6 here, and optTime=3
  // as 4 below.
  EXPECT_THAT(
      (std::array{p.UnitIndex, p.OperationCode, p.Quantity1Big, p.Quantity1Small, p.Quantity2Big, p.Quantity2Small}),
      ElementsAre(6, 1, 3, 7, 1, 9));
  EXPECT_EQ(Submit(kCarriedQuotient, "optTime=3;15;0;7"), "accepted");
  // QuestionType carries the divisor of a quotient, 7 here and 14 for the story below.
  EXPECT_THAT((std::array{p.UnitIndex, p.Quantity1Big, p.Quantity1Small, p.QuestionType}), ElementsAre(4, 15, 0, 7));
  EXPECT_EQ(Submit(kTimeStory, "OptDonViTG=1;OptPhepToan=3;CboLVan=1;45;30;14"), "accepted");
  // ProblemMode counts the stories from 1 while the list counts from 0, so CboLVan=1 is stored as
  // 2.
  EXPECT_THAT(
      (std::array{p.UnitIndex, p.OperationCode, p.ProblemMode, p.Quantity1Big, p.Quantity1Small, p.QuestionType}),
      ElementsAre(1, 3, 2, 45, 30, 14));
}

// The stories are a drop-down list, refilled with the stories of each unit pair and operation, the first chosen.
TEST_F(TimePanels, TheStoryListFollowsThePairAndTheOperation) {
  const auto dialog = Open(kTimeStory);
  auto* stories = dialog->findChild<input::List*>("CboLVan");
  // An assertion rather than an expectation, because the pointer is dereferenced below.
  ASSERT_NE(stories, nullptr);
  // The last story is chosen before the operation changes, so that index 0 afterwards proves the
  // reset; in the other order the index would stay at 2.
  robot::FillInput(*dialog, {"CboLVan=2", "OptPhepToan=2"});
  EXPECT_EQ(stories->Index(), 0);
  EXPECT_THAT(stories->Texts(), ElementsAre("Sản xuất", "Tàu vũ trụ", "Giao thông"));
  // The operation stays at 2 and the unit pair alone changes, which shows that the list depends on
  // both. The same list object is read again, so it has to be refilled in place.
  robot::FillInput(*dialog, {"OptDonViTG=1"});
  EXPECT_THAT(stories->Texts(), ElementsAre("Lao động trồng cây", "Chạy ma-ra-tông", "Học bài"));
}

// The story panel draws until its own check takes the numbers, a quotient without small units included.
TEST_F(TimePanels, TheStoryPanelAcceptsWhatItDraws) {
  for (int unit = 0; unit < 2; ++unit) {
    for (int operation = 0; operation < 4; ++operation) {
      for (int story = 0; story < 3; ++story) {
        const auto dialog = Open(kTimeStory);
        // The story comes last because a change of pair or operation puts the list back to its
        // first entry; named earlier, the choice would be lost and the first story tested three
        // times.
        const QString choices = QString("OptDonViTG=%1;OptPhepToan=%2;CboLVan=%3").arg(unit).arg(operation).arg(story);
        robot::FillInput(*dialog, choices.split(u';'));
        // Draws are random, so each of the 2 × 4 × 3 = 24 combinations is drawn 20 times to give
        // rare numbers a chance to turn up.
        for (int turn = 0; turn < 20; ++turn) {
          robot::FillInput(*dialog, {"CmdSinhDL"});
          // An empty message means that the draw raised no complaint. The assertion ends the whole
          // test at the first failure and names the choices that led to it.
          ASSERT_EQ(dialog->Message(), "") << choices;
        }
        // OK is pressed once per combination, so the panel's full check judges the twentieth draw;
        // the earlier ones are judged by the message alone.
        EXPECT_TRUE(robot::PressOk(*dialog)) << choices;
      }
    }
  }
}

}  // namespace
}  // namespace quorvia
