/*
 * Asks for the mean of a row of whole numbers, typed into one captioned field under the row. The
 * printed numbers and the expected answer are both read from the same problem, so the window keeps
 * no copy of either.
 */
#include "exercises/calculation/calculation_exercises.h"
#include "exercises/calculation/reasoning/mean.h"
#include "services/answers/boxes/single_field.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr double kAnswerMiddle = 950;
constexpr double kSpacing = 150;

// The mean of a row of whole numbers.
class ArithmeticMean final : public ExerciseWindow {
 public:
  explicit ArithmeticMean(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Instruction = "Tính trung bình cộng của các số sau:",
                                   .Input = InputPanel(TeacherPanel::ArithmeticMean),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // The numbers are drawn into the problem itself, where MeanNumbers and MeanOf find them at
  // layout.
  void MakeFormProblem(Problem& problem) override { DrawMeanNumbers(problem, Random()); }

  void LayOutProblem(const Problem& problem) override {
    QStringList numbers;
    for (const Whole number : MeanNumbers(problem)) numbers.append(QString::number(number));
    // The semicolon keeps the numbers apart without a comma, which is the decimal sign here: 12;
    // 15; 18.
    auto& row = Work().Add<Label>(numbers.join("; "));

    const QString mean = QString::number(MeanOf(problem));
    auto& caption = Work().Add<Label>("Đáp số:", TextStyle{.Colour = palette::kHeading.OnBoard});
    AnswerBox& field = SetAnswer<SingleField>(Work(), BoxRules{.Expected = mean}).Field();
    // The row's width changes with its numbers, so caption and field are centred on its measured
    // middle rather than at a fixed x.
    PlaceInRowAround({&caption, &field}, row.Area().center().x(), kAnswerMiddle, kSpacing);
    AsSolution(field.AddSolution());
  }
};

}  // namespace

void AddArithmeticMean(ExerciseList& list) { list.Add<ArithmeticMean>("frmTBcong"); }

}  // namespace quorvia
