#include "exercises/expressions/expression_exercises.h"
#include "exercises/expressions/properties/property_window.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// Across the board, for the long lines of work with their corrections beside them.
constexpr BoardLayout kLayout = kWideBoardWithKeyRow.WithWork({900, 2150, 10200, 3500});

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

}  // namespace

void AddMultiplicationLaws(ExerciseList& list) { list.Add<MultiplicationLaws>("frmOperation2"); }

}  // namespace quorvia
