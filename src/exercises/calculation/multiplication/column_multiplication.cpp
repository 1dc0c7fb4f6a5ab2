#include "exercises/calculation/calculation_exercises.h"
#include "services/answers/boxes/multiplication_boxes.h"
#include "services/frame/exercise_list.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// On the board. The solution and the pupil's work share it once the keypad has gone.
constexpr QRectF kStatement{1400, 150, 6400, 580};
constexpr QRectF kSolutionRoom{250, 880, 3600, 4420};
constexpr QRectF kRoomBesideSolution{4250, 880, 3600, 4420};
// The rows of a long multiplication are many, so that its height sets its size on the board: its columns are wider
// than those of other written calculations, each box as wide as the digit in it, and the columns take more of the
// board's width.
constexpr double kCellWidth = 340;

// A written multiplication with a box for every digit. After a wrong answer a worked copy stands to its left.
class ColumnMultiplication : public ExerciseWindow {
 public:
  ColumnMultiplication(Classroom& classroom, const QString& keypad, const InputRequest& input)
      : ExerciseWindow(classroom,
                       {.Layout = kBoardWithKeyColumn, .Instruction = "Tính:", .Keypad = keypad, .Input = input}) {}

 protected:
  void LayOutColumn(const ColumnProduct& product) {
    SetAnswer<MultiplicationBoxes>(Work().Add<MultiplicationColumns>(product, kCellWidth));
    auto& solution = AsSolution(Page().Add<Figure>(kSolutionRoom));
    solution.Add<MultiplicationColumns>(product, kCellWidth).FillIn(kSolutionText);
    solution.Fit();
    MakeWayForSolution(kRoomBesideSolution);
  }
};

// Two whole numbers.
class WholeMultiplication final : public ColumnMultiplication {
 public:
  explicit WholeMultiplication(Classroom& classroom)
      : ColumnMultiplication(classroom, keypad::kDigitColumn, InputKind(EntryPanel::TwoFactors)) {}

 private:
  void LayOutProblem(const Problem& problem) override { LayOutColumn({problem.Operand1, problem.Operand2}); }
};

// Two decimals, which stand with their commas above the work.
class DecimalMultiplication final : public ColumnMultiplication {
 public:
  explicit DecimalMultiplication(Classroom& classroom)
      : ColumnMultiplication(classroom, keypad::kDecimalColumn, InputKind(EntryPanel::DecimalProduct)) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const ScaledDecimal a = problem.FirstDecimal();
    const ScaledDecimal b = problem.SecondDecimal();
    Page().Add<Label>(QString("%1 × %2 =").arg(FormatAllPlaces(a), FormatAllPlaces(b)),
                      TextStyle{.Points = type::kOrdinary.Entry()}, kStatement, Qt::AlignLeft | Qt::AlignVCenter);
    LayOutColumn(ColumnProduct::OfDecimals(a, b));
  }
};

}  // namespace

void AddColumnMultiplication(ExerciseList& list) {
  list.Add<WholeMultiplication>("frmNhanNguyen");
  list.Add<DecimalMultiplication>("frmNhanTP");
}

}  // namespace quorvia
