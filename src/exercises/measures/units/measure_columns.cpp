/*
 * Lays out a calculation with a measure in two units, in columns or as a written division, and
 * shows the right results beside the pupil's mistakes. LayOutProblem forgets the previous layout's
 * solutions and then branches on the operation. Each branch adds the boxes of the working first
 * and those of the final result after them, and remembers the box indexes that go with each
 * solution line. ShowCorrectAnswer later uses these indexes to decide which lines appear and how
 * much of the result they tell, so the order in which boxes are added matters.
 */
#include "catalogue/dispatcher.h"
#include "core/numbers/signs.h"
#include "exercises/measures/measure_calculation_window.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/two_unit_boxes.h"
#include "services/frame/exercise_list.h"
#include "services/long_division/two_unit_division_boxes.h"

namespace quorvia {
namespace {

using Writing = TwoUnitBoxes::Writing;

constexpr double kStatementGap = 260;
constexpr double kStatementIndent = 400;  // of the statement, left of the rule
constexpr double kSolutionGap = 40;
constexpr double kResultGap = 320;  // above the answer row, below the column result's solution
constexpr double kLabelGap = 300;
constexpr double kDivisionResultGap = 420;
constexpr TextStyle kCaption{.Colour = palette::kHeading.OnBoard};

// Operations other than subtraction and multiplication are added; LayOutProblem sends division
// elsewhere before it gets here. For a product the factor comes from QuestionType, and the second
// quantity is not used.
TwoUnitColumns ReadColumns(const Problem& problem) {
  const Whole ratio = RatioOf(problem);
  const TwoUnitNumber first = problem.FirstQuantity();
  const TwoUnitNumber second = problem.SecondQuantity();
  switch (problem.MainOperation()) {
    case Operation::Subtract:
      return SubtractInColumns(first, second, ratio);
    case Operation::Multiply:
      return MultiplyInColumns(first, problem.QuestionType, ratio);
    default:
      return AddInColumns(first, second, ratio);
  }
}

// A measure of two units added, subtracted or multiplied in columns, each unit's column first and then the result
// with the small units carried; or divided in the written layout, the big units first, then the small ones with the
// big units' remainder changed and added.
class MeasureColumns final : public MeasureCalculationWindow<ExerciseWindow> {
 public:
  explicit MeasureColumns(Classroom& classroom)
      : MeasureCalculationWindow(classroom, {.Background = 0,
                                             .Layout = kWideBoardWithTallWork,
                                             .BoardPicture = 1,
                                             .Instruction = "Đặt tính rồi tính:",
                                             .Keypad = keypad::kDigitColumn,
                                             .Input = InputPanel(TeacherPanel::MeasureSum),
                                             .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void BeforeDrawing(RunContext& context) override {
    MeasureCalculationWindow::BeforeDrawing(context);
    RedrawVariant(context);  // under an action that mixes problem codes, each problem takes one of them
  }

  void LayOutProblem(const Problem& problem) override {
    // Division adds no row solutions and may stop before it sets a result, so lines left from the
    // last problem would otherwise still be consulted by ShowCorrectAnswer.
    solutions_.clear();
    result_solution_ = nullptr;
    const UnitNames units = MeasureUnits(problem);
    if (problem.MainOperation() == Operation::Divide) return LayOutDivision(problem, units);
    LayOutColumns(problem, units);
  }

  void LayOutColumns(const Problem& problem, const UnitNames& units) {
    const TwoUnitColumns columns = ReadColumns(problem);
    const bool multiplies = columns.Sign == Operation::Multiply;
    // A factor is a bare number, while the second term of a sum or difference is written with its
    // units.
    const QString second =
        multiplies ? QString::number(columns.Factor) : AmountText(problem.SecondQuantity(), units, true);
    const QString statement =
        QString("%1 %2 %3")
            .arg(AmountText(problem.FirstQuantity(), units, true), PrintedSign(SignOf(columns.Sign)), second);
    auto& heading = Work().Add<Label>(statement, kGivenText.Coloured(palette::kHeading.OnBoard));

    auto& board = Work().Add<TwoUnitColumnsBoard>(columns, units, kGivenText, true);
    // The board needs the heading's height and the heading needs the board's rule, so the heading
    // is created first but moved to its final place last.
    board.setPos(0, heading.Rect().height() + kStatementGap);
    heading.setPos(board.RuleLeft() - kStatementIndent, 0);

    auto& boxes = SetAnswer<TwoUnitBoxes>();
    boxes.AddNumber(board, board.BigResultCells(), columns.ColumnResult.Big, Writing::UnitsFirst, EntryBoxStyle());
    if (board.HasSmallResult()) {
      boxes.AddNumber(board, board.SmallResultCells(), columns.ColumnResult.Small, Writing::UnitsFirst,
                      EntryBoxStyle());
    }
    const double left = board.RuleLeft();
    const TwoUnitNumber column_result = columns.ColumnResult;
    auto& column_solution = AsSolution(Work().Add<Label>(AmountText(column_result, units, true), kSolutionLine,
                                                         QPointF(left, Extent(board).bottom() + kSolutionGap)));
    // Counted before the result row adds its boxes, so the range covers the column result alone.
    solutions_.push_back({&column_solution, 0, boxes.Count()});

    // Measured from the solution line even while that is hidden, so the line can appear without
    // covering the answer row.
    const double carried_top = column_solution.Area().bottom() + kResultGap;
    auto& equals = Work().Add<Label>("=", kGivenText);
    const TwoUnitNumber carried = columns.CarriedResult;
    // A small part of zero is left out of the row and gets no box: 3 m 40 cm + 2 m 60 cm gives 5 m
    // 100 cm in the columns and then just 6 m.
    auto& row = Work().Add<TwoUnitAmountRow>(carried, units, carried.Small == 0, kGivenText);
    // Starting further left by the sign's width and the gap of 120 puts the amount itself at the
    // rule's left end.
    PlaceInRow({&equals, &row}, left - equals.Rect().width() - 120, carried_top + kCell.height() / 2, 120);
    AddResultRow(boxes, row, carried, units, multiplies);
  }

  void LayOutDivision(const Problem& problem, const UnitNames& units) {
    // A divisor of zero or less cannot be divided by, so the board stays empty and
    // result_solution_ stays null.
    if (problem.QuestionType <= 0) return;
    const TwoUnitNumber dividend = problem.FirstQuantity();
    const TwoUnitDivision division = DivideTwoUnitAmount(dividend, problem.QuestionType, RatioOf(problem));
    auto& heading = Work().Add<Label>(QString("%1 : %2").arg(AmountText(dividend, units, true)).arg(division.Divisor),
                                      kGivenText.Coloured(palette::kHeading.OnBoard));
    auto& board = Work().Add<TwoUnitDivisionBoard>(division, units, kGivenText);
    board.setPos(0, heading.Rect().height() + kStatementGap);
    auto& boxes =
        SetAnswer<TwoUnitDivisionBoxes>(Work(), board, TwoUnitDivisionBoxes::Setting::AmountAlone, EntryBoxStyle());

    auto& caption = Work().Add<Label>("Kết quả:", kCaption);
    const TwoUnitNumber quotient = division.Quotient;
    auto& row = Work().Add<TwoUnitAmountRow>(quotient, units, quotient.Small == 0, kGivenText);
    PlaceInRow({&caption, &row}, 0, Extent(board).bottom() + kDivisionResultGap + kCell.height() / 2, kLabelGap);
    // The answer may already hold the boxes of the written division, so the result's boxes are
    // numbered from here.
    const int first = boxes.Count();
    boxes.AddResult(row, row.BigCells(), quotient.Big, EntryBoxStyle());
    if (quotient.Small != 0) boxes.AddResult(row, row.SmallCells(), quotient.Small, EntryBoxStyle());
    // In a quotient a wrong big part does not give away the small part, hence false.
    AddResultSolution(row, first, quotient, units, false);
  }

  void AddResultRow(TwoUnitBoxes& boxes, TwoUnitAmountRow& row, TwoUnitNumber result, const UnitNames& units,
                    bool multiplies) {
    const int first = boxes.Count();
    // The big part goes in before the small one because ShowCorrectAnswer looks for them at first
    // and first + 1.
    boxes.AddNumber(row, row.BigCells(), result.Big, Writing::LeftToRight, EntryBoxStyle());
    if (result.Small != 0) boxes.AddNumber(row, row.SmallCells(), result.Small, Writing::LeftToRight, EntryBoxStyle());
    AddResultSolution(row, first, result, units, !multiplies);
  }

  // The larger part of the result shows when either part is wrong; the smaller part when it is wrong itself, or, in
  // a sum or a difference, when the larger one is.
  void AddResultSolution(const TwoUnitAmountRow& row, int first_box, TwoUnitNumber result, const UnitNames& units,
                         bool big_brings_small) {
    const QPointF at(row.x(), row.Area().bottom() + kSolutionGap);
    // The text stays empty until ShowCorrectAnswer knows which parts were wrong; the fields below
    // keep what it needs to write it.
    result_solution_ = &AsSolution(Work().Add<Label>("", kSolutionLine, at));
    result_ = result;
    units_ = units;
    first_result_box_ = first_box;
    big_brings_small_ = big_brings_small;
  }

  void ShowCorrectAnswer(bool shown) override {
    // The base class runs first, and the visibility of the lines kept here is then set by the
    // boxes' states.
    ExerciseWindow::ShowCorrectAnswer(shown);
    const auto* boxes = dynamic_cast<const BoxAnswer*>(CurrentAnswer());
    if (!boxes) return;
    const auto wrong = [&](int index) {
      // An index past the last box counts as not wrong.
      return index < boxes->Count() && boxes->Box(index).CurrentState() == AnswerBox::State::Wrong;
    };
    for (const RowSolution& row : solutions_) {
      bool has_wrong = false;
      // One wrong box is enough to show the whole line of the column result.
      for (int i = row.FirstBox; i < row.EndBox; ++i) has_wrong = has_wrong || wrong(i);
      row.Line->setVisible(shown && has_wrong);
    }
    if (!result_solution_) return;
    const bool has_small = result_.Small != 0;
    const bool big_wrong = wrong(first_result_box_);
    const bool small_wrong = has_small && wrong(first_result_box_ + 1);
    // Take a result of 8 m 30 cm with only the 8 missed: a sum or difference shows 8 m 30 cm, a
    // product or quotient 8 m. With the 30 missed, the whole amount is shown in either case.
    const bool shows_small = small_wrong || (big_wrong && has_small && big_brings_small_);
    result_solution_->SetText(shows_small
                                  ? AmountText(result_, units_)
                                  : QString("%1 %2").arg(result_.Big).arg(UnitWordText(units_.Big, units_.BigPower)));
    result_solution_->setVisible(shown && (big_wrong || small_wrong));
  }

  // A solution line and the boxes it answers for, from FirstBox up to but not including EndBox.
  struct RowSolution {
    Label* Line;
    int FirstBox;
    int EndBox;
  };

  std::vector<RowSolution> solutions_;
  Label* result_solution_ = nullptr;
  // This and the fields below are set by AddResultSolution and have a meaning only while
  // result_solution_ is not null.
  TwoUnitNumber result_;
  UnitNames units_;
  int first_result_box_ = 0;
  bool big_brings_small_ = false;
};

}  // namespace

void AddMeasureColumns(ExerciseList& list) { list.Add<MeasureColumns>("frmTinhtoanDLdoc"); }

}  // namespace quorvia
