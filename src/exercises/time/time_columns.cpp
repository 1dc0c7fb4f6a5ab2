/*
 * Sets out a calculation with amounts of time in two rows of boxes: the raw result of the columns,
 * then the result after carrying. One class serves sums, differences and products, and multiplies_
 * chooses the generators and how the Problem is read. The Store functions and ReadColumns belong
 * together, as the one reads the fields that the others write. LayOutProblem places each part from
 * the measured end of the part above and notes in solutions_ which boxes belong to which row;
 * ShowCorrectAnswer uses those ranges to decide which solution lines appear.
 */
#include "core/numbers/signs.h"
#include "exercises/time/time_exercises.h"
#include "exercises/time/time_look.h"
#include "generators/time/time_calculations.h"
#include "platform/media/picture.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/two_unit_boxes.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

using Writing = TwoUnitBoxes::Writing;

// The work keeps to the middle of the board, between the pictures at its sides.
constexpr BoardLayout kLayout = kBoardWithKeyRow.WithWork({2350, 2150, 5300, 3650});
constexpr struct {
  const char* Path;
  QRectF Area;  // on the board
} kDecorations[] = {
    {"ThoiGian/dongho-cat", {230, 1150, 1000, 1700}},
    {"ThoiGian/lich", {6870, 760, 1000, 1150}},
    {"ThoiGian/ngay-dem", {6870, 2450, 1000, 1150}},
};
constexpr double kStatementGap = 260;
constexpr double kStatementIndent = 400;  // of the statement, left of the rule
constexpr double kSolutionGap = 40;
constexpr double kResultGap = 320;  // above the carried result, below the column result's solution

void Store(Problem& problem, const TimeSum& sum) {
  problem.UnitIndex = sum.Unit;
  problem.SetOperation(sum.Sign);
  problem.SetQuantities(sum.First, sum.Second);
}

void Store(Problem& problem, const TimeScaling& product) {
  problem.UnitIndex = product.Unit;
  // The factor travels in QuestionType, from where ReadColumns takes it; a product sets neither an
  // operation nor a second quantity.
  problem.QuestionType = product.Factor;
  problem.SetFirstQuantity(product.Amount);
}

TwoUnitColumns ReadColumns(const Problem& problem, bool multiplies) {
  // The number of small units in a big one, raised to 1 if it is less, since a ratio of 0 could
  // not be used for carrying. With 12 months to a year, 2 years 8 months and 1 year 7 months give
  // 3 years 15 months in the columns and 4 years 3 months carried.
  const Whole ratio = std::max<Whole>(SmallUnitsIn(problem.UnitIndex), 1);
  const TwoUnitNumber first = problem.FirstQuantity();
  const TwoUnitNumber second = problem.SecondQuantity();
  // Tested before the operation, which Store does not set for a product.
  if (multiplies) return MultiplyInColumns(first, problem.QuestionType, ratio);
  if (problem.MainOperation() == Operation::Subtract) return SubtractInColumns(first, second, ratio);
  // Every operation other than subtraction is read as a sum.
  return AddInColumns(first, second, ratio);
}

// Amounts of time added, subtracted or multiplied in columns: the pupil writes each unit's column, units first, and
// then the result with the small units carried into big ones.
class TimeColumns final : public ExerciseWindow {
 public:
  // The base is built before multiplies_ gets its value, so the teacher's panel is chosen from the
  // parameter.
  TimeColumns(Classroom& classroom, bool multiplies)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kLayout,
                                   .BoardPicture = kTimeBoard,
                                   .Instruction = "Đặt tính rồi tính:",
                                   .Input = InputPanel(multiplies ? TeacherPanel::TimeProduct
                                                                  : TeacherPanel::TimeSumOrDifference)}),
        multiplies_(multiplies) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    RandomSource& random = Random();
    // Any kind other than the one without carrying gives a product with carrying.
    if (multiplies_)
      return Store(problem, problem.ProblemKind == kTimeProductWithoutCarry ? MakeTimeProductWithoutCarry(random)
                                                                            : MakeTimeProductWithCarry(random));
    switch (static_cast<TimeColumnsKind>(problem.ProblemKind)) {
      case TimeColumnsKind::SumWithoutCarry:
        return Store(problem, MakeTimeSumWithoutCarry(random));
      case TimeColumnsKind::SumWithCarry:
        return Store(problem, MakeTimeSumWithCarry(random));
      case TimeColumnsKind::DifferenceWithoutBorrowing:
        return Store(problem, MakeTimeDifferenceWithoutBorrowing(random));
      // Also takes numbers that match no kind, so that a problem is made in every case.
      default:
        return Store(problem, MakeTimeDifferenceWithBorrowing(random));
    }
  }

  void LayOutProblem(const Problem& problem) override {
    // These areas are measured on the board, so the pictures are added to the page and not to
    // Work().
    for (const auto& [path, area] : kDecorations) Page().Add<PictureItem>(path, area);
    const TwoUnitColumns columns = ReadColumns(problem, multiplies_);
    const UnitNames units = TimeUnitNames(problem.UnitIndex);

    // The operation is written as a textbook prints it, "6 năm × 7" rather than "6 năm 0 tháng × 7"; the columns
    // keep both parts.
    const QString second =
        multiplies_ ? QString::number(columns.Factor) : AmountText(problem.SecondQuantity(), units, true);
    const QString statement =
        QString("%1 %2 %3")
            .arg(AmountText(problem.FirstQuantity(), units, true), PrintedSign(SignOf(columns.Sign)), second);
    auto& heading = Work().Add<Label>(statement, kGivenText.Coloured(palette::kHeading.OnBoard));

    auto& board = Work().Add<TwoUnitColumnsBoard>(columns, units, kGivenText);
    // Heading and board each need a measure of the other: the board stands below the heading's
    // height, and the heading is set off from the board's rule. Both are therefore created before
    // either is placed.
    const double board_top = heading.Rect().height() + kStatementGap;
    // Placed before its extent is read for the solution below. As x stays 0, RuleLeft() can serve
    // unchanged as a position in Work().
    board.setPos(0, board_top);
    heading.setPos(board.RuleLeft() - kStatementIndent, 0);

    auto& boxes = SetAnswer<TwoUnitBoxes>();
    // The order of these calls fixes the box indices: first the big and small parts of the column
    // row, then those of the carried row.
    boxes.AddNumber(board, board.BigResultCells(), columns.ColumnResult.Big, Writing::UnitsFirst, EntryBoxStyle());
    boxes.AddNumber(board, board.SmallResultCells(), columns.ColumnResult.Small, Writing::UnitsFirst, EntryBoxStyle());
    const double left = board.RuleLeft();
    auto& column_solution =
        AsSolution(Work().Add<Label>(AmountText(columns.ColumnResult, units, true), kSolutionRowText,
                                     QPointF(left, Extent(board).bottom() + kSolutionGap)));

    // Measured from the solution line whether or not it is visible, so the carried row keeps its
    // place when solutions are shown.
    const double carried_top = column_solution.Area().bottom() + kResultGap;
    auto& equals = Work().Add<Label>("=", kGivenText);
    auto& carried = Work().Add<TwoUnitAmountRow>(columns.CarriedResult, units, true, kGivenText);
    const double middle = carried_top + kCell.height() / 2;
    // Starting left of the rule by the width of the sign and the gap of 120 makes the carried
    // amount itself begin exactly at the rule.
    PlaceInRow({&equals, &carried}, left - equals.Rect().width() - 120, middle, 120);
    // The count at this point is the index of the first box in the carried row.
    const int first_carried = boxes.Count();
    // A part that the result does not show gets no boxes, so the number of boxes in this row
    // varies.
    if (columns.ShowsBigResult()) {
      boxes.AddNumber(carried, carried.BigCells(), columns.CarriedResult.Big, Writing::LeftToRight, EntryBoxStyle());
    }
    if (columns.ShowsSmallResult()) {
      boxes.AddNumber(carried, carried.SmallCells(), columns.CarriedResult.Small, Writing::LeftToRight,
                      EntryBoxStyle());
    }
    // The solutions are written as the answer is said, without the part that is 0.
    auto& carried_solution =
        AsSolution(Work().Add<Label>(AmountText(columns.CarriedResult, units, true), kSolutionRowText,
                                     QPointF(carried.x(), carried.Area().bottom() + kSolutionGap)));
    // The ranges leave out their end: with 3 boxes in the column row and 2 in the carried one they
    // are 0 to 3 and 3 to 5. Assigning replaces the entries of the previous problem, whose labels
    // must no longer be used.
    solutions_ = {{&column_solution, 0, first_carried}, {&carried_solution, first_carried, boxes.Count()}};
  }

  // Each line of the solution shows only under a row that has a wrong box.
  void ShowCorrectAnswer(bool shown) override {
    // Called first, so that the loop has the last word on whether the two lines are visible.
    ExerciseWindow::ShowCorrectAnswer(shown);
    // The cast relies on LayOutProblem having set a TwoUnitBoxes as the answer; before the first
    // layout solutions_ is empty and the pointer is not used.
    const auto* boxes = static_cast<const TwoUnitBoxes*>(CurrentAnswer());
    for (const RowSolution& row : solutions_) {
      bool has_wrong = false;
      for (int i = row.FirstBox; i < row.EndBox; ++i) {
        has_wrong = has_wrong || boxes->Box(i).CurrentState() == AnswerBox::State::Wrong;
      }
      row.Line->setVisible(shown && has_wrong);
    }
  }

  // A solution line with the boxes it explains, from FirstBox up to but not including EndBox. An
  // empty range finds no wrong box, so its line stays hidden.
  struct RowSolution {
    Label* Line;
    int FirstBox;
    int EndBox;
  };

  bool multiplies_;
  std::vector<RowSolution> solutions_;
};

}  // namespace

void AddTimeColumns(ExerciseList& list) {
  // The flag is multiplies: false for sums and differences, true for products.
  list.Add<TimeColumns>("frmClockAdd", false);
  list.Add<TimeColumns>("frmClockMulti", true);
}

}  // namespace quorvia
