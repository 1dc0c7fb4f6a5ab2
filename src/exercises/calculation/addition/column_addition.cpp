/*
 * Shows a sum or difference in columns and takes its result digit by digit from the right. One
 * window class serves both registered names: the reader passed at registration turns the problem
 * into rows, a sign and a result, and the layout is the same for two rows or three.
 */
#include "exercises/calculation/addition/column_sum.h"
#include "exercises/calculation/calculation_exercises.h"
#include "services/answers/boxes/character_boxes.h"
#include "services/blocks/columns/decimal_columns.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// Numbers added or subtracted in columns, answered from the units leftwards.
class ColumnAddition final : public ExerciseWindow {
 public:
  using SumReader = ColumnSum (*)(const Problem&);

  ColumnAddition(Classroom& classroom, SumReader read_sum, const InputRequest& input)
      : ExerciseWindow(classroom, {.Instruction = "Tính:", .Input = input, .KeepsKeypadAfterCheck = true}),
        read_sum_(read_sum) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const ColumnSum sum = read_sum_(problem);
    // The result alone decides: 7,2 - 3,2 gives 4,0, so the comma key is offered.
    Frame().SetKeypad(sum.HasDecimals() ? keypad::kDecimals : keypad::kDigits);
    auto& columns = Work().Add<DecimalColumns>(sum.Rows, sum.Sign, sum.Result);
    SetAnswer<CharacterBoxes>(Order::RightToLeft)
        .AddRun(columns, columns.CellsUnderRule(sum.Result), sum.Result, sum.HasDecimals() ? kDigitsAndComma : kDigits);
    // Built from the same string as the boxes, so solution and expected answer agree.
    AsSolution(columns.Add<DigitRow>(sum.Result, columns.CellsUnderRule(sum.Result, 1), kSolutionText));
  }

  SumReader read_sum_;
};

}  // namespace

void AddColumnAddition(ExerciseList& list) {
  list.Add<ColumnAddition>("frmAddSub2Row", ColumnSum::OfTwo, InputKind(EntryPanel::AddSubOfTwo));
  list.Add<ColumnAddition>("frmAddSub3Row", ColumnSum::OfThree, InputKind(EntryPanel::SumOfThree));
}

}  // namespace quorvia
