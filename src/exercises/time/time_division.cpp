/*
 * Sets out the division of an amount of time by one number and registers two windows of one class,
 * which differ in whether a remainder of the big units is carried. MakeFormProblem stores a drawn
 * amount and its divisor in the problem; LayOutProblem works the division out again from those
 * fields and places the board, its boxes and the result below. CheckAnswer depends on the boxes
 * that the layout set as the current answer.
 */
#include "exercises/time/time_exercises.h"
#include "exercises/time/time_look.h"
#include "generators/time/time_calculations.h"
#include "platform/stage/label.h"
#include "services/frame/exercise_list.h"
#include "services/long_division/two_unit_division_boxes.h"

namespace quorvia {
namespace {

constexpr QRectF kHeader{6400, 150, 3700, 580};  // on the board, beside the instruction
constexpr double kLabelGap = 300;
constexpr double kResultGap = 420;
constexpr double kSolutionGap = 40;
constexpr TextStyle kCaption{.Colour = palette::kHeading.OnBoard};

// An amount of time divided by a number from 2 to 9 in the written layout: the big units, then the small ones, with
// the big units' remainder changed and added when there is one; then the result.
class TimeDivision final : public ExerciseWindow {
 public:
  // The base class is built before carries_, so the teacher's panel is chosen from the parameter
  // and not from the field.
  TimeDivision(Classroom& classroom, bool carries)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kWideBoardWithKeyColumn,
                                   .BoardPicture = kSlate,
                                   .Instruction = "Chia số đo thời gian cho một số:",
                                   .Keypad = keypad::kDigitColumn,
                                   .Pictures = FeedbackPictures::Exact,
                                   .Input = InputPanel(carries ? TeacherPanel::TimeCarriedQuotient
                                                               : TeacherPanel::TimeEvenQuotient),
                                   .MakesOwnProblems = true}),
        carries_(carries) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    const TimeScaling drawn =
        carries_ ? MakeTimeQuotientWithCarriedRemainder(Random()) : MakeTimeQuotientExactInEachUnit(Random());
    problem.UnitIndex = drawn.Unit;
    problem.SetFirstQuantity(drawn.Amount);
    // The divisor travels in QuestionType, where LayOutProblem reads it back, so both must use the
    // same field.
    problem.QuestionType = drawn.Factor;
  }

  void LayOutProblem(const Problem& problem) override {
    // A divisor of zero or less leaves the board empty and sets no boxes.
    if (problem.QuestionType <= 0) return;
    const UnitNames units = TimeUnitNames(problem.UnitIndex);
    const TwoUnitNumber dividend = problem.FirstQuantity();
    // With 60 small units to the big one, 7 giờ 30 phút : 2 gives 3 and leaves 1 giờ; 60 + 30 = 90
    // phút, halved, gives 45, so the quotient is 3 giờ 45 phút.
    const TwoUnitDivision division =
        DivideTwoUnitAmount(dividend, problem.QuestionType, std::max<Whole>(SmallUnitsIn(problem.UnitIndex), 1));
    Page().Add<Label>(QString("%1 : %2").arg(AmountText(dividend, units, true)).arg(division.Divisor),
                      kGivenText.Coloured(palette::kHeading.OnBoard), kHeader, Qt::AlignRight | Qt::AlignVCenter);

    auto& setting = Work().Add<Label>("Đặt tính:", kCaption);
    auto& board = Work().Add<TwoUnitDivisionBoard>(division, units, kGivenText);
    board.setPos(setting.Rect().width() + kLabelGap, 0);
    auto& boxes =
        SetAnswer<TwoUnitDivisionBoxes>(Work(), board, TwoUnitDivisionBoxes::Setting::AmountAlone, EntryBoxStyle());

    const bool has_small = division.Small.has_value();
    auto& result_caption = Work().Add<Label>("Kết quả:", kCaption);
    auto& result = Work().Add<TwoUnitAmountRow>(division.Quotient, units, !has_small, kGivenText);
    // Extent is measured after setPos, and half a cell is added because the row is placed by its
    // middle.
    PlaceInRow({&result_caption, &result}, 0, Extent(board).bottom() + kResultGap + kCell.height() / 2, kLabelGap);
    boxes.AddResult(result, result.BigCells(), division.Quotient.Big, EntryBoxStyle());
    if (has_small) boxes.AddResult(result, result.SmallCells(), division.Quotient.Small, EntryBoxStyle());
    // The solution takes its place from the result row, so it must come after PlaceInRow.
    AsSolution(Work().Add<Label>(AmountText(division.Quotient, units, !has_small), kSolutionRowText,
                                 QPointF(result.x(), result.Area().bottom() + kSolutionGap)));
  }

  // Checked or not, the caret returns to the big units' quotient.
  std::optional<bool> CheckAnswer() override {
    const std::optional<bool> verdict = ExerciseWindow::CheckAnswer();
    // The cast gives null when no division boxes are set, and the caret is then left alone.
    if (auto* boxes = dynamic_cast<TwoUnitDivisionBoxes*>(CurrentAnswer())) boxes->ReturnToBigQuotient();
    return verdict;
  }

  bool carries_;
};

}  // namespace

void AddTimeDivision(ExerciseList& list) {
  list.Add<TimeDivision>("frmClockDiv", false);
  list.Add<TimeDivision>("frmClockDiv2", true);
}

}  // namespace quorvia
