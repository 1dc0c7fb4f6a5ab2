#include "exercises/expressions/expression_exercises.h"
#include "exercises/expressions/properties/addition_property.h"
#include "exercises/expressions/properties/property_window.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// Below the board's title and a two-line instruction, and above the feedback animation.
constexpr BoardLayout kTitledLayout = kWideBoardWithKeyRow.WithWork({1060, 3150, 9880, 2550});

// The laws of addition: the numbers of p + q = q + p, the sign between two sums, and a sum of three by its round pair.
class AdditionLaws final : public PropertyWindow {
 public:
  explicit AdditionLaws(Classroom& classroom)
      : PropertyWindow(classroom, {.Background = 0,
                                   .Layout = kTitledLayout,
                                   .BoardPicture = 1,
                                   .Heading = "Các tính chất của phép toán cộng, trừ",
                                   .Keypad = keypad::kDigits,
                                   .Input = InputPanel(TeacherPanel::AdditionProperties),
                                   .Lock = TypingLock::HiddenKeypad,
                                   .WrongFeedbackOnlyWithSolution = true}) {}

 private:
  void MakeFormProblem(Problem& problem) override { AdditionProperty::Draw(Random(), problem); }

  void LayOutProblem(const Problem& problem) override {
    const AdditionProperty property = AdditionProperty::Of(problem);
    PropertyWork work = property.Work(static_cast<int>(Random().RandomBetween(1, 2)));
    Frame().SetKeypad(property.Kind == AdditionProperty::kSignBetweenSums ? keypad::kComparison : keypad::kDigits);
    LayOutWork(work, work.Instruction);
  }
};

}  // namespace

void AddAdditionLaws(ExerciseList& list) { list.Add<AdditionLaws>("frmOperation1"); }

}  // namespace quorvia
