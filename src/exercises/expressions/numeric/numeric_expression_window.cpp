/*
 * Lays out the numeric exercise, with the written expression on the left, boxes for its first step
 * beside it and a box for the value below. The boxes come from the rows of
 * NumericExpression::Steps, so their number and kind follow the expression and not a list of
 * shapes. The worked solution is built from the same expression, using DefaultStep for its middle
 * line.
 */
#include "exercises/expressions/expression_exercises.h"
#include "exercises/expressions/expression_look.h"
#include "exercises/expressions/numeric/numeric_expression.h"
#include "platform/stage/figure.h"
#include "services/answers/boxes/stepped_fields.h"
#include "services/blocks/lines/step_lines.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr BoardLayout kLayout = kExpressionBoard.WithWork({1060, 2150, 9880, 2850});
constexpr double kSolutionPitch = 560;
constexpr TextStyle kSolution{.Points = kExpressionType.Correction(), .Colour = palette::kSolution.OnBoard};

// The value of an expression of two or three numbers, worked out in its first step and then to the end.
class NumericExpressionWindow final : public ExerciseWindow {
 public:
  explicit NumericExpressionWindow(Classroom& classroom)
      : ExerciseWindow(classroom, ExpressionFrame(kLayout, InputPanel(TeacherPanel::NumericExpression))) {}

 private:
  void MakeFormProblem(Problem& problem) override { NumericExpression::Draw(Random(), problem); }

  void LayOutProblem(const Problem& problem) override {
    const NumericExpression expression = NumericExpression::Of(problem);
    const QString written = PrintedExpression(expression.Text());
    auto& lines = Work().Add<StepLines>(kExpressionGiven, kExpressionLinePitch);
    auto& fields = SetAnswer<SteppedFields>(expression.Steps());
    fields.HintEachBoxOnce();
    std::vector<Item*> step;
    // Row 0 has three entries after two operations, such as 40, : and 8 for (25 + 15) : 8, and a
    // single one, the value, after one operation. KindOf can take the same index because this row
    // comes first.
    for (int index = 0; index < fields.Rows().Row(0).Size(); ++index) {
      const bool is_sign = fields.Rows().KindOf(index) == EntryKind::Sign;
      step.push_back(&fields.AddNext(lines, is_sign ? kExpressionSignBox : kExpressionNumberBox,
                                     is_sign ? kExpressionSignRules : kExpressionNumberRules, kExpressionBoxes));
    }
    lines.AddRow({&lines.AddText(written)}, step);
    if (expression.HasTwoOperations()) {
      // Added after the boxes of the step, as the value is the last entry of Steps().
      lines.AddRow({}, {&fields.AddNext(lines, kExpressionNumberBox, kExpressionNumberRules, kExpressionBoxes)});
    }
    LayOutSolution(expression, written);
  }

  void LayOutSolution(const NumericExpression& expression, const QString& written) {
    auto& solution =
        AsSolution(Page().Add<Figure>(Page().mapRectFromScene(kExpressionSolutionRoom), kExpressionSolutionZoom));
    QStringList steps{QString::number(expression.Value())};
    // DefaultStep reads Second and C, which a single operation does not use, so it is asked for
    // only with two. The solution to (25 + 15) : 8 then runs 40 : 8, 5.
    if (expression.HasTwoOperations()) steps.prepend(PrintedExpression(expression.DefaultStep().join(u' ')));
    LayOutWorkedValue(solution, written, steps, kSolution, kSolutionPitch);
  }
};

}  // namespace

void AddNumericExpressionWindow(ExerciseList& list) { list.Add<NumericExpressionWindow>("frmMathExpres"); }

}  // namespace quorvia
