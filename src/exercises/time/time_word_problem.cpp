#include "exercises/time/time_exercises.h"
#include "exercises/time/time_look.h"
#include "exercises/time/time_templates.h"
#include "platform/rectangles.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/answers/boxes/two_unit_boxes.h"
#include "services/frame/exercise_list.h"
#include "services/long_division/two_unit_division_boxes.h"

namespace quorvia {
namespace {

using Writing = TwoUnitBoxes::Writing;

// The sentence and the result on the left of the board, the working fitted into the right.
constexpr BoardLayout kLayout = kWideBoardWithKeyRow.WithWork({6050, 1650, 4900, 3950});
// Above the feedback, which takes the foot of the board after a check.
constexpr QRectF kSentencePlate{200, 230, 4850, 3020};  // on the board, for a sentence of the usual length
constexpr double kSentenceMargin = 140;
// A longer sentence widens its plate rather than shrink, and the working gives way, as far as this.
constexpr double kWidestPlate = 7000;
constexpr double kPlateStep = 50;
constexpr double kWorkGap = 190;  // between the plate and the working
constexpr QRectF kResultLine{200, 3320, 4850, 465};
constexpr double kResultGap = 200;
constexpr double kSolutionGap = 40;
constexpr double kPanelSolutionGap = 60;
// A sentence beside the working in columns and a line of the result make a dense board.
constexpr TypeScale kType = type::kDense;
constexpr TextStyle kSentenceText{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard, .Bold = false};
constexpr TextStyle kResultText{.Colour = palette::kGiven.OnBoard};
constexpr TextStyle kCaption{.Points = kType.Heading(), .Colour = palette::kHeading.OnBoard};
// The answer's solution, in the room left above the feedback.
const TextStyle kResultSolution = kSolutionRowText.Resized(kType.Correction());

// A word problem on an amount of time, solved with the operation written out: in columns, or as a long division; the
// result is then written with the small units carried.
class TimeWordProblem final : public ExerciseWindow {
 public:
  explicit TimeWordProblem(Classroom& classroom)
      : ExerciseWindow(classroom,
                       {.Background = 3, .Layout = kLayout, .Input = InputPanel(TeacherPanel::TimeAmountStory)}) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    column_solution_ = nullptr;
    result_solution_ = nullptr;
    const UnitNames units = TimeUnitNames(problem.UnitIndex);
    const Whole ratio = std::max<Whole>(SmallUnitsIn(problem.UnitIndex), 1);
    auto& caption = Page().Add<Label>("Đáp số:", kCaption);
    PlaceInRow({&caption}, kResultLine.left(), kResultLine.center().y());
    const double result_left = caption.Area().right() + kResultGap;

    const TwoUnitNumber first = problem.FirstQuantity();
    const std::optional<Operation> operation = OperationCoded(problem.OperationCode);
    if (operation == Operation::Add || operation == Operation::Subtract) {
      LayOutColumns(
          (operation == Operation::Add ? AddInColumns : SubtractInColumns)(first, problem.SecondQuantity(), ratio),
          units, result_left);
    } else if (operation == Operation::Multiply) {
      LayOutColumns(MultiplyInColumns(first, problem.QuestionType, ratio), units, result_left);
    } else if (problem.QuestionType > 0) {
      LayOutDivision(DivideTwoUnitAmount(first, problem.QuestionType, ratio), units, result_left);
    }
    AddSentence(TimeStorySentence(problem));
  }

  // A long sentence widens its plate rather than shrink, while the working beside it, whose figures are larger, may
  // give way as far as the sentence's size.
  void AddSentence(const QString& sentence) {
    QRectF working = Work().Room();
    const double least_zoom = kSentenceText.Points / kGivenText.Points;
    const double widest = std::min(
        kWidestPlate, working.right() - Extent(Work()).width() * least_zoom - kWorkGap - kSentencePlate.left());
    QRectF area = kSentencePlate;
    while (area.width() + kPlateStep <= widest &&
           kSentenceText.WrappedHeight(sentence, area.width() - 2 * kSentenceMargin) >
               area.height() - 2 * kSentenceMargin) {
      area.setWidth(area.width() + kPlateStep);
    }
    working.setLeft(std::max(working.left(), area.right() + kWorkGap));
    Work().SetRoom(working);
    auto& plate = Page().Add<Plate>(area, colour::kBoardShade, 120);
    Named("lblCH", plate.Add<Label>(sentence, kSentenceText, Inset(plate.Rect(), kSentenceMargin),
                                    Qt::AlignLeft | Qt::AlignVCenter));
  }

  void LayOutColumns(const TwoUnitColumns& columns, const UnitNames& units, double result_left) {
    auto& board = Work().Add<TwoUnitColumnsBoard>(columns, units, kGivenText);
    auto& boxes = SetAnswer<TwoUnitBoxes>();
    boxes.AddNumber(board, board.BigResultCells(), columns.ColumnResult.Big, Writing::UnitsFirst, EntryBoxStyle());
    boxes.AddNumber(board, board.SmallResultCells(), columns.ColumnResult.Small, Writing::UnitsFirst, EntryBoxStyle());
    column_solution_ =
        &AsSolution(Work().Add<Label>(AmountText(columns.ColumnResult, units, true), kSolutionRowText,
                                      QPointF(board.RuleLeft(), board.BigResultCells().bottom() + kPanelSolutionGap)));

    auto& result = AddResultRow(columns.CarriedResult, units, true, result_left);
    if (columns.ShowsBigResult()) {
      boxes.AddNumber(result, result.BigCells(), columns.CarriedResult.Big, Writing::LeftToRight, EntryBoxStyle());
    }
    if (columns.ShowsSmallResult()) {
      boxes.AddNumber(result, result.SmallCells(), columns.CarriedResult.Small, Writing::LeftToRight, EntryBoxStyle());
    }
    // The solutions are written as the answer is said, "7 giờ" or "20 phút", without the part that is 0.
    result_solution_ = &AddResultSolution(result, AmountText(columns.CarriedResult, units, true));
  }

  void LayOutDivision(const TwoUnitDivision& division, const UnitNames& units, double result_left) {
    auto& board = Work().Add<TwoUnitDivisionBoard>(division, units, kGivenText);
    auto& boxes =
        SetAnswer<TwoUnitDivisionBoxes>(Work(), board, TwoUnitDivisionBoxes::Setting::WordProblem, EntryBoxStyle());
    const bool has_small = division.Small.has_value();
    auto& result = AddResultRow(division.Quotient, units, !has_small, result_left);
    boxes.AddResult(result, result.BigCells(), division.Quotient.Big, EntryBoxStyle());
    if (has_small) boxes.AddResult(result, result.SmallCells(), division.Quotient.Small, EntryBoxStyle());
    AddResultSolution(result, AmountText(division.Quotient, units, !has_small));
  }

  TwoUnitAmountRow& AddResultRow(TwoUnitNumber amount, const UnitNames& units, bool leaves_out_zeros, double left) {
    auto& row = Page().Add<TwoUnitAmountRow>(amount, units, leaves_out_zeros, kResultText);
    PlaceInRow({&row}, left, kResultLine.center().y());
    return row;
  }

  Label& AddResultSolution(const TwoUnitAmountRow& row, const QString& text) {
    return AsSolution(Page().Add<Label>(text, kResultSolution, QPointF(row.x(), row.Area().bottom() + kSolutionGap)));
  }

  // In columns each line of the solution shows only when a box of its own is wrong: the column result's under the
  // columns, the answer's under the result.
  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (!column_solution_) return;
    const auto& boxes = static_cast<const TwoUnitBoxes&>(*CurrentAnswer());
    const auto has_wrong = [&](int first, int end) {
      for (int i = first; i < end; ++i) {
        if (boxes.Box(i).CurrentState() == AnswerBox::State::Wrong) return true;
      }
      return false;
    };
    column_solution_->setVisible(shown && has_wrong(0, 2));
    result_solution_->setVisible(shown && has_wrong(2, boxes.Count()));
  }

  Label* column_solution_ = nullptr;
  Label* result_solution_ = nullptr;
};

}  // namespace

void AddTimeWordProblem(ExerciseList& list) { list.Add<TimeWordProblem>("frmTQTimeOperation"); }

}  // namespace quorvia
