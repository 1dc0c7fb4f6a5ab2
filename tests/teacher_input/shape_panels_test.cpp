/*
 * Drives the teacher's shape panels by their captions and checks which fields of problem_ each
 * accepted panel writes. Submit fills a panel from quoted captions joined by semicolons and
 * SubmitUntouched presses OK on a freshly opened one; a test compares what they return with
 * "accepted" or with the text of the refusal. The problem lives through a whole test and some
 * panels open on what it holds, so the order of the submits matters. Where a panel draws at
 * random, the test repeats the submit and compares the set of values that came out.
 */
#include <set>

#include "core/geometry/counting_pictures.h"
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

using testing::ElementsAre;

class ShapePanels : public InputFixture {
 protected:
  // OK pressed with nothing chosen.
  QString SubmitUntouched(const InputRequest& request) {
    // The dialog stays alive to the return, because a refusal is read from it after OK was
    // pressed.
    const auto dialog = Open(request);
    return robot::PressOk(*dialog) ? "accepted" : dialog->Message();
  }
};

// A picture is asked by its points and its segments; a count that two pictures show draws either.
TEST_F(ShapePanels, ChooseThePictureByItsPointsAndSegments) {
  // A reference, so each expectation below sees what the latest submit wrote.
  const Problem& p = problem_;
  // This has to come before any accepted submit: once a picture is on the board the panel opens on
  // it, and OK alone would pass.
  EXPECT_EQ(SubmitUntouched(InputPanel(TeacherPanel::PointsAndSegments)), "Bạn chưa chọn đủ dữ liệu!");
  // Each row gives points, segments and the version expected. The segments settle the version: of
  // the pictures with 5 points, 8 segments give version 3 and 10 give version 1.
  for (const auto& [points, segments, version] :
       {std::tuple{"5", "8", 3}, {"5", "10", 1}, {"6", "11", 3}, {"7", "14", 2}, {"3", "3", 1}, {"8", "14", 1}}) {
    EXPECT_EQ(Submit(InputPanel(TeacherPanel::PointsAndSegments), QString("'%1';'%2'").arg(points, segments)),
              "accepted");
    EXPECT_THAT((std::array{p.NumberLimit, p.QuestionType}), ElementsAre(QString(points).toInt(), version));
  }
  // Two pictures of 6 points have 12 segments, versions 2 and 4. Comparing whole sets demands that
  // both turn up and that no third one does; with even draws, 40 rounds practically rule out
  // missing one.
  std::set<Whole> versions;
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(Submit(InputPanel(TeacherPanel::PointsAndSegments), "'6';'12'"), "accepted");
    versions.insert(p.QuestionType);
  }
  EXPECT_EQ(versions, (std::set<Whole>{2, 4}));
}

TEST_F(ShapePanels, AskAFigureToBeChosen) {
  EXPECT_EQ(SubmitUntouched(InputPanel(TeacherPanel::FigureCounting)), "Bạn chưa chọn hình!");
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::FigureCounting), "'Tam giác'"), "accepted");
  // The triangle is stored as 3.
  EXPECT_EQ(problem_.FractionDenominator, 3);

  const Problem before = problem_;
  const auto dialog = Open(InputPanel(TeacherPanel::FigureCounting));
  // A choice other than the one on the board is made before the cancel; without it there would be
  // nothing for the cancel to throw away.
  robot::FillInput(*dialog, {"'Tròn'"});
  dialog->reject();
  EXPECT_EQ(problem_.FractionDenominator, before.FractionDenominator) << "Cancel changes nothing";
}

// Over a problem on the board, the panels open on its figure and its picture, so that OK alone keeps them.
TEST_F(ShapePanels, OpenOnTheFigureAndThePictureOnTheBoard) {
  // Set by hand to the value that choosing the triangle stores, so the untouched OK, refused on an
  // empty problem, now has a figure to keep.
  problem_.FractionDenominator = 3;
  EXPECT_EQ(SubmitUntouched(InputPanel(TeacherPanel::FigureCounting)), "accepted");
  EXPECT_EQ(problem_.FractionDenominator, 3);
  problem_.NumberLimit = 7;
  problem_.QuestionType = 2;
  EXPECT_EQ(SubmitUntouched(InputPanel(TeacherPanel::PointsAndSegments)), "accepted");
  EXPECT_EQ(problem_.NumberLimit, 7);
  // The segment counts are compared and not the versions, as pictures may share a count and either
  // of them satisfies the panel.
  EXPECT_EQ(SegmentsInPicture(7, static_cast<int>(problem_.QuestionType)), SegmentsInPicture(7, 2));
}

TEST_F(ShapePanels, ChooseTheColouringQuestionAndItsColour) {
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::ObjectColouring), "'Dạng 6';'Màu vàng'"), "accepted");
  EXPECT_EQ(problem_.ProblemOption, 6);
  // The caption "Màu vàng" is stored without its first word. std::get throws if the variant holds
  // something other than a QString.
  EXPECT_EQ(std::get<QString>(problem_.ProblemData), "vàng");
  // This panel does not open on the board: question 6 in yellow was just accepted, yet OK alone
  // gives question 1 in red.
  EXPECT_EQ(SubmitUntouched(InputPanel(TeacherPanel::ObjectColouring)), "accepted");
  EXPECT_EQ(problem_.ProblemOption, 1);
  EXPECT_EQ(std::get<QString>(problem_.ProblemData), "đỏ");
}

TEST_F(ShapePanels, ChooseHowTheSegmentsStandAndWhatIsAsked) {
  // A colour is put there first, so that a submit naming none can be seen to leave it alone.
  problem_.ProblemData = QString("xanh");
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::SegmentColouring), "'Thẳng đứng';'Dạng 2'"), "accepted");
  // "Dạng 2" is stored as 3 and not 2, because "Dạng 1" takes up both 1 and 2, as the loop below
  // shows.
  EXPECT_THAT((std::array{problem_.ProblemVariant, problem_.ProblemOption}), ElementsAre(2, 3));
  EXPECT_EQ(std::get<QString>(problem_.ProblemData), "xanh") << "the colour is left as it was";
  std::set<Whole> kinds;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Submit(InputPanel(TeacherPanel::SegmentColouring), "'Nằm ngang';'Dạng 1';'Màu vàng'"), "accepted");
    EXPECT_EQ(problem_.ProblemVariant, 1);
    EXPECT_EQ(std::get<QString>(problem_.ProblemData), "vàng");
    kinds.insert(problem_.ProblemOption);
  }
  EXPECT_EQ(kinds, (std::set<Whole>{1, 2}));
}

TEST_F(ShapePanels, ChooseTheSceneAndTheKindToCount) {
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::FiguresInScene), "'Hình tam giác';'Hình 3'"), "accepted");
  // Both choices come out as 3 here, so it is the untouched panel, with 0 and 1, that tells the
  // two fields apart.
  EXPECT_THAT((std::array{problem_.Operand1, problem_.QuestionType}), ElementsAre(3, 3));
  EXPECT_EQ(SubmitUntouched(InputPanel(TeacherPanel::FiguresInScene)), "accepted");
  EXPECT_THAT((std::array{problem_.Operand1, problem_.QuestionType}), ElementsAre(0, 1));
}

// The figure to recognise holds for one problem; "Chọn ngẫu nhiên" draws one of the twelve.
TEST_F(ShapePanels, ChooseTheFigureToRecognise) {
  const InputRequest figures = InputPanel(TeacherPanel::FigureRecognition);
  EXPECT_EQ(Submit(figures, "'Hình hộp chữ nhật'"), "accepted");
  EXPECT_EQ(problem_.ProblemMode, 9);
  EXPECT_EQ(Submit(figures, "'Hình trụ'"), "accepted");
  EXPECT_EQ(problem_.ProblemMode, 12);
  std::set<Whole> drawn;
  // The cylinder accepted just before does not carry over: an untouched panel goes back to the
  // random draw.
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(SubmitUntouched(figures), "accepted");
    drawn.insert(problem_.ProblemMode);
  }
  // The set is ordered, so its first and last values are the smallest and the largest drawn;
  // together they hold the draw to 1 to 12 with both ends reached.
  EXPECT_EQ(*drawn.begin(), 1);
  EXPECT_EQ(*drawn.rbegin(), 12);
  // Nine different figures are enough, since random draws need not reach all twelve.
  EXPECT_GT(drawn.size(), 8u);
}

// With both solids only the counting questions are left, figures or objects.
TEST_F(ShapePanels, ChooseTheSolidAndTheQuestion) {
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::CylindersAndSpheres), "'Hình cầu';'Đồ vật nào không có dạng hình cầu'"),
            "accepted");
  EXPECT_THAT((std::array{problem_.ProblemVariant, problem_.QuestionType}), ElementsAre(2, 4));
  EXPECT_EQ(SubmitUntouched(InputPanel(TeacherPanel::CylindersAndSpheres)), "accepted");
  EXPECT_THAT((std::array{problem_.ProblemVariant, problem_.QuestionType}), ElementsAre(1, 1));
  std::set<Whole> questions;
  for (int i = 0; i < 20; ++i) {
    // No question is named, so the panel draws one itself, and with both solids that leaves 5 and
    // 6.
    EXPECT_EQ(Submit(InputPanel(TeacherPanel::CylindersAndSpheres), "'Cả hai hình'"), "accepted");
    EXPECT_EQ(problem_.ProblemVariant, 3);
    questions.insert(problem_.QuestionType);
  }
  EXPECT_EQ(questions, (std::set<Whole>{5, 6}));
}

// The teacher alone may ask for oblong objects; the sorting panel offers the six pairs of shapes.
TEST_F(ShapePanels, ChooseTheShapesOfTheCardsAndOfTheSorting) {
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::HiddenShapes), "'5';'Hình chữ nhật'"), "accepted");
  EXPECT_THAT((std::array{problem_.NumberLimit, problem_.QuestionType}), ElementsAre(5, 3));
  // The panel falls back to its own defaults, 3 and 1, rather than to the 5 and 3 just accepted.
  EXPECT_EQ(SubmitUntouched(InputPanel(TeacherPanel::HiddenShapes)), "accepted");
  EXPECT_THAT((std::array{problem_.NumberLimit, problem_.QuestionType}), ElementsAre(3, 1));

  const InputRequest pairs = InputPanel(TeacherPanel::ShapeSorting);
  EXPECT_EQ(SubmitUntouched(pairs), "accepted");
  EXPECT_THAT((std::array{problem_.SmallValues[0], problem_.SmallValues[1]}), ElementsAre(1, 2));
  EXPECT_EQ(Submit(pairs, "'Hình chữ nhật, hình tam giác'"), "accepted");
  // The codes differ from panel to panel: the triangle is 4 here but 3 in FigureCounting.
  EXPECT_THAT((std::array{problem_.SmallValues[0], problem_.SmallValues[1]}), ElementsAre(3, 4));

  const Problem before = problem_;
  for (const InputRequest& request :
       {pairs, InputPanel(TeacherPanel::HiddenShapes), InputPanel(TeacherPanel::CylindersAndSpheres),
        InputPanel(TeacherPanel::FigureRecognition)}) {
    // Nothing is filled in before the cancel, so this checks that merely opening a panel writes
    // nothing to the problem.
    const auto dialog = Open(request);
    dialog->reject();
  }
  EXPECT_THAT((std::array{problem_.SmallValues[0], problem_.SmallValues[1], problem_.NumberLimit, problem_.QuestionType,
                          problem_.ProblemVariant, problem_.ProblemMode}),
              ElementsAre(before.SmallValues[0], before.SmallValues[1], before.NumberLimit, before.QuestionType,
                          before.ProblemVariant, before.ProblemMode))
      << "Cancel changes nothing";
}

}  // namespace
}  // namespace quorvia
