/*
 * Shows two numbers added or subtracted in columns, with boxes for the result filled from the
 * right. The problem is first turned into formatted rows, a sign and a result; the columns, the
 * answer boxes and the solution are then all built from that one sum.
 */
#include "exercises/calculation/calculation_exercises.h"
#include "exercises/calculation/column_sum.h"
#include "services/answers/character_boxes.h"
#include "services/blocks/decimal_columns.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// Two numbers added or subtracted in columns, answered from the units leftwards.
class frmAddSub2Row final : public ExerciseWindow {
 public:
  explicit frmAddSub2Row(Classroom& classroom)
      : ExerciseWindow(classroom, {.Instruction = "Tính:", .Input = InputKind("01"), .KeepsKeypadAfterCheck = true}) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const ColumnSum sum = ColumnSum::OfTwo(problem);
    // A result without a comma gets the other keypad, whatever the terms look like.
    Frame().SetKeypad(sum.HasDecimals() ? "mangsophay.swf" : "mangso.swf");
    auto& columns = Work().Add<DecimalColumns>(sum.Rows, sum.Sign, sum.Result);
    SetAnswer<CharacterBoxes>(Order::RightToLeft)
        .AddRun(columns, columns.CellsUnderRule(sum.Result), sum.Result, kDigitsAndComma);
    AsSolution(columns.Add<DigitRow>(sum.Result, columns.CellsUnderRule(sum.Result, 1), kSolutionText));
  }
};

}  // namespace

void AddColumnAddition(ExerciseList& list) { list.Add<frmAddSub2Row>("frmAddSub2Row"); }

}  // namespace quorvia
