#include "core/numbers/signs.h"
#include "exercises/expressions/expression_exercises.h"
#include "exercises/expressions/numeric/numeric_expression.h"
#include "platform/stage/figure.h"
#include "services/answers/boxes/stepped_fields.h"
#include "services/blocks/step_lines.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"

namespace quorvia {
namespace {

// The solution and the feedback take the place of the keys, which a check hides.
constexpr BoardLayout kLayout{.Board = kWideBoardWithKeyRow.Board,
                              .Work{1060, 2150, 9880, 2850},
                              .Keypad{1400, 5850, 9200, 850},
                              .FeedbackAnimation{7450, 5350, 1650, 1450}};
constexpr QRectF kSolutionRoom{1140, 5150, 6150, 1750};
constexpr double kSolutionZoom = 1.1;

constexpr double kLinePitch = 720;
constexpr double kSolutionPitch = 560;
constexpr QSizeF kNumberBox{1850, 555};  // seven digits at full size
constexpr QSizeF kSignBox{585, 555};
constexpr int kNumberLength = 7;

constexpr TextStyle kGiven{.Points = 24, .Colour = palette::kGiven.OnBoard};
constexpr TextStyle kSolution{.Points = 22, .Colour = palette::kSolution.OnBoard};
constexpr TextStyle kHeading{.Points = 20, .Colour = palette::kHeading.OnBoard};
const BoxStyle kBoxes{.Text{.Points = 24, .Colour = palette::kEntry.OnBoard}};

// Every box takes digits and signs alike; what does not belong is marked at the check.
const BoxRules kNumberRules{.Accepts = "0123456789+-x:", .MaxLength = kNumberLength, .TranslatesSigns = true};
const BoxRules kSignRules{.Accepts = "0123456789+-x:", .MaxLength = 1, .TranslatesSigns = true};

QString Printed(const QStringList& step) { return QString("%1 %2 %3").arg(step[0], PrintedSign(step[1]), step[2]); }

// The value of an expression of two or three numbers, worked out in its first step and then to the end.
class frmMathExpres final : public ExerciseWindow {
 public:
  explicit frmMathExpres(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 3,
                                   .Layout = kLayout,
                                   .BoardPicture = 1,
                                   .Instruction = "Tính giá trị biểu thức:",
                                   .Keypad = keypad::kDigitsAndSigns,
                                   .Row{.DesignWidth = 705},
                                   .Input = InputPanel(InputWindow::frmInputTinhtoanDL, 9),
                                   .Lock = TypingLock::FeedbackAnimation}) {}

 private:
  void MakeFormProblem(Problem& problem) override { NumericExpression::Draw(Random(), problem); }

  void LayOutProblem(const Problem& problem) override {
    const NumericExpression expression = NumericExpression::Of(problem);
    const QString written = PrintedExpression(expression);
    auto& lines = Work().Add<StepLines>(kGiven, kLinePitch);
    auto& fields = SetAnswer<SteppedFields>(expression.Steps());
    fields.HintEachBoxOnce();
    std::vector<Item*> step;
    for (int index = 0; index < fields.Rows().Row(0).Size(); ++index) {
      const bool is_sign = fields.Rows().KindOf(index) == EntryKind::Sign;
      step.push_back(
          &fields.AddNext(lines, is_sign ? kSignBox : kNumberBox, is_sign ? kSignRules : kNumberRules, kBoxes));
    }
    lines.AddRow({&lines.AddText(written)}, step);
    if (expression.HasTwoOperations()) {
      lines.AddRow({}, {&fields.AddNext(lines, kNumberBox, kNumberRules, kBoxes)});
    }
    LayOutSolution(expression, written);
  }

  void LayOutSolution(const NumericExpression& expression, const QString& written) {
    auto& solution = AsSolution(Page().Add<Figure>(Page().mapRectFromScene(kSolutionRoom), kSolutionZoom));
    auto& lines = solution.Add<StepLines>(kSolution, kSolutionPitch);
    const QString value = QString::number(expression.Value());
    Label& first = lines.AddText(written);
    lines.AddRow({&first}, {&lines.AddText(expression.HasTwoOperations() ? Printed(expression.DefaultStep()) : value)});
    if (expression.HasTwoOperations()) lines.AddRow({}, {&lines.AddText(value)});
    auto& heading = solution.Add<Label>("Kết quả là:", kHeading);
    PlaceInRowEndingAt({&heading}, first.Area().left() - 2 * StepLines::kGap, first.Area().center().y());
    solution.Fit();
  }

  static QString PrintedExpression(const NumericExpression& expression) {
    QStringList words = expression.Text().split(u' ');
    for (QString& word : words) word = PrintedSign(word);
    return words.join(u' ');
  }
};

}  // namespace

void AddNumericExpressions(ExerciseList& list) { list.Add<frmMathExpres>("frmMathExpres"); }

}  // namespace quorvia
