#include "exercises/expressions/expression_exercises.h"
#include "exercises/expressions/properties/addition_property.h"
#include "exercises/expressions/properties/operation_property.h"
#include "exercises/expressions/properties/work_lines.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// Across the board, for the long lines of work with their corrections beside them.
constexpr BoardLayout kLayout = kWideBoardWithKeyRow.WithWork({900, 2150, 10200, 3500});
// Below the board's title and a two-line instruction, and above the feedback animation.
constexpr BoardLayout kTitledLayout = kWideBoardWithKeyRow.WithWork({1060, 3150, 9880, 2550});

// A window of the laws of the operations: lines of work, whose corrections show with the solution.
class PropertyWindow : public ExerciseWindow {
 protected:
  using ExerciseWindow::ExerciseWindow;

  // Takes the steps of `work`.
  void LayOutWork(PropertyWork& work, const QString& instruction) {
    Frame().SetInstruction(instruction);
    auto& fields = SetAnswer<SteppedFields>(std::move(work.Steps));
    layout_.emplace(Work(), work.Lines, fields);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (layout_) layout_->ShowCorrections(shown);
  }

 private:
  std::optional<WorkLayout> layout_;
};

// The laws of multiplication and division, applied to numbers line by line, in fifteen kinds.
class MultiplicationLaws final : public PropertyWindow {
 public:
  explicit MultiplicationLaws(Classroom& classroom)
      : PropertyWindow(classroom, {.Background = 0,
                                   .Layout = kLayout,
                                   .BoardPicture = 1,
                                   .Keypad = keypad::kDigits,
                                   .Row{.DesignWidth = 705},
                                   .Input = InputPanel(TeacherPanel::MultiplicationProperties),
                                   .Lock = TypingLock::HiddenKeypad,
                                   .WrongFeedbackOnlyWithSolution = true}) {}

 private:
  void MakeFormProblem(Problem& problem) override { OperationProperty::Draw(Random(), problem); }

  void LayOutProblem(const Problem& problem) override {
    const OperationProperty property = OperationProperty::Of(problem);
    PropertyWork work = property.Work(static_cast<int>(Random().RandomBetween(1, 2)));
    LayOutWork(work, PrintedWork(work.Instruction));
  }
};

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
    Frame().SetKeypad(property.Kind == 2 ? keypad::kComparison : keypad::kDigits);
    LayOutWork(work, work.Instruction);
  }
};

}  // namespace

void AddOperationProperties(ExerciseList& list) {
  list.Add<AdditionLaws>("frmOperation1");
  list.Add<MultiplicationLaws>("frmOperation2");
}

}  // namespace quorvia
