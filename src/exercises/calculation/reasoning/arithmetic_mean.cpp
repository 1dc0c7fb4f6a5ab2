#include <numeric>

#include "core/random_lists.h"
#include "exercises/calculation/calculation_exercises.h"
#include "services/answers/single_field.h"
#include "services/blocks/digit_row.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr Whole kFewestNumbers = 2;
constexpr Whole kMostNumbers = 7;
constexpr Whole kLowest = 10;
constexpr Whole kHighest = 999;

constexpr double kAnswerMiddle = 950;
constexpr double kSpacing = 150;
constexpr BoxStyle kField{.WrongText{255, 128, 0}, .HintText = QColor(128, 255, 255)};

// The last ProblemMode elements: the teacher's list has an unused first one.
std::vector<Whole> MeanNumbers(const Problem& problem) {
  const std::vector<Whole>& list = problem.NumberList;
  return {list.end() - std::min<Whole>(problem.ProblemMode, std::ssize(list)), list.end()};
}

Whole Mean(const std::vector<Whole>& numbers) {
  return std::reduce(numbers.begin(), numbers.end()) / std::max<Whole>(std::ssize(numbers), 1);
}

// The mean of a row of whole numbers.
class frmTBcong final : public ExerciseWindow {
 public:
  explicit frmTBcong(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Instruction = "Tính trung bình cộng của các số sau:",
                                   .Input = InputPanel(InputWindow::frmInputData2, 11),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    if (problem.QuestionType < kFewestNumbers)
      problem.QuestionType = Random().RandomBetween(kFewestNumbers, kMostNumbers);
    problem.ProblemMode = problem.QuestionType;
    problem.Operand1Real = kLowest;
    problem.Operand2Real = kHighest;
    problem.NumberList = MakeNumbersWithWholeAverage(Random(), kHighest, kLowest, problem.QuestionType);
    problem.ResultValue = Mean(problem.NumberList);
  }

  void LayOutProblem(const Problem& problem) override {
    QStringList numbers;
    for (const Whole number : MeanNumbers(problem)) numbers.append(QString::number(number));
    auto& row = Work().Add<Label>(numbers.join("; "));
    row.setX(-row.Rect().width() / 2);

    const QString mean = QString::number(Mean(MeanNumbers(problem)));
    auto& caption = Work().Add<Label>("Đáp số:", TextStyle{.Colour = colour::kHeading});
    AnswerBox& field = SetAnswer<SingleField>(Work(), BoxRules{.Expected = mean}, kField).Field();
    PlaceInRow({&caption, &field}, -(caption.Rect().width() + kSpacing + field.Rect().width()) / 2, kAnswerMiddle,
               kSpacing);
    AsSolution(Work().Add<Label>(mean, kSolutionText, field.Area().translated(0, field.Rect().height())));
  }
};

}  // namespace

void AddArithmeticMean(ExerciseList& list) { list.Add<frmTBcong>("frmTBcong"); }

}  // namespace quorvia
