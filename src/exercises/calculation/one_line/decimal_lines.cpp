/*
 * Registers two exercises that turn their problem into a WrittenLine and leave labels and boxes to
 * the shared LayOutLine. They differ in the numbers they read and in their keypad, which one fixes
 * at construction and the other chooses for each problem.
 */
#include "exercises/calculation/calculation_exercises.h"
#include "exercises/calculation/one_line/line_window.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// One operation on decimals, answered from the left, comma included.
class DecimalOperationLine final : public LineWindow {
 public:
  explicit DecimalOperationLine(Classroom& classroom)
      : LineWindow(
            classroom,
            {.Instruction = "Tính:", .Keypad = keypad::kDecimals, .Input = InputKind(EntryPanel::DecimalOperation)}) {}

 private:
  void LayOutProblem(const Problem& problem) override { LayOutLine(WrittenLine::OfTwoDecimals(problem)); }
};

// Three numbers, whole or decimal, joined by additions and subtractions.
class ThreeTermLine final : public LineWindow {
 public:
  explicit ThreeTermLine(Classroom& classroom)
      : LineWindow(classroom, {.Background = 3,
                               .Instruction = "Tính:",
                               .Pictures = FeedbackPictures::Exact,
                               .Input = InputKind(EntryPanel::AddSubOfThree)}) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const WrittenLine line = WrittenLine::OfThreeNumbers(problem);
    // The terms decide, not the result: 2,5 + 1,5 + 1 makes 5 but still offers the comma. Whole
    // terms give a whole result here, so the digit keys are enough for them.
    Frame().SetKeypad(line.HasDecimals() ? keypad::kDecimals : keypad::kDigits);
    LayOutLine(line);
  }
};

}  // namespace

void AddDecimalLines(ExerciseList& list) {
  list.Add<DecimalOperationLine>("frmNgangChiaTP");
  list.Add<ThreeTermLine>("frmNgang3So");
}

}  // namespace quorvia
