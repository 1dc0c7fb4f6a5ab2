/*
 * Lays out the exercise in which letters are given values. A problem is read into a
 * LetterExpression, whose shape picks a list of box names; the boxes are made in that order, set
 * into rows among printed numbers and brackets, linked for the arrow keys and topped by the task.
 * names_ and fields_ carry the current layout from one method to another, so a position in names_
 * has to be the index of the same box in fields_.
 */
#include "exercises/expressions/expression_exercises.h"
#include "exercises/expressions/expression_look.h"
#include "exercises/expressions/letters/letter_expression.h"
#include "platform/stage/figure.h"
#include "services/answers/boxes/stepped_fields.h"
#include "services/blocks/lines/step_lines.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"

namespace quorvia {
namespace {

// The task heads the work.
constexpr BoardLayout kLayout = kExpressionBoard.WithWork({1060, 2100, 9880, 3000});
constexpr double kSolutionPitch = 500;

constexpr TextStyle kTask{.Points = kExpressionType.Entry(), .Colour = palette::kGiven.OnBoard};
constexpr TextStyle kValues{.Points = kExpressionType.Story(), .Colour = palette::kGiven.OnBoard, .Bold = false};
// A bracket spans the boxes that it holds.
constexpr TextStyle kBracket{.Points = kExpressionType.Display(), .Colour = palette::kGiven.OnBoard};
constexpr TextStyle kSolution{.Points = kExpressionType.Correction(), .Colour = palette::kSolution.OnBoard};

// The boxes of a shape in writing order: K0 to K5 the numbers, D0 to D2 the signs.
QStringList BoxNames(Whole shape) {
  // LayOutProblem adds the boxes in this order, so it has to follow the entries of Steps(): the
  // substitution, then the step where there is one, then the value.
  switch (shape) {
    case LetterExpression::kNumberPlusLetter:
    case LetterExpression::kNumberTimesLetter:
      return {"D0", "K0", "K3"};
    case LetterExpression::kLetterPlusNumber:
    case LetterExpression::kLetterTimesNumber:
      return {"K0", "D0", "K3"};
    case LetterExpression::kNumberPlusTwoLetters:
    case LetterExpression::kNumberTimesTwoLetters:
      return {"D0", "K0", "D1", "K1", "K3", "D2", "K4", "K5"};
    // Shapes 7 to 9 share nine boxes, because brackets are printed between the boxes and not
    // typed: a ± b ± c and a * (b ± c) both take three numbers and two signs.
    default:
      return {"K0", "D0", "K1", "D1", "K2", "K3", "D2", "K4", "K5"};
  }
}

// Where Up and Down lead from a box; nowhere where none is given.
struct Vertical {
  const char* From;
  // An empty name is found in no list, and LinkRows then links the box to itself.
  const char* Up;
  const char* Down;
};
// The Up of K3 and K4 is left empty here because LinkRows sets it. A target that the shape lacks
// counts as none too: after a single operation there is no K5, so Down from K3 stays on K3.
constexpr Vertical kVertical[] = {
    {"K0", "", "K3"}, {"D0", "", "K3"}, {"K1", "", "K4"}, {"D1", "", "K3"}, {"K2", "", "K4"},
    {"K3", "", "K5"}, {"D2", "D1", ""}, {"K4", "", "K5"}, {"K5", "K3", ""},
};

// The value of an expression with letters: the substitution, a step and the value, in boxes under the task.
class LetterExpressionWindow final : public ExerciseWindow {
 public:
  explicit LetterExpressionWindow(Classroom& classroom)
      : ExerciseWindow(classroom, ExpressionFrame(kLayout, InputPanel(TeacherPanel::LetterExpression))) {}

 private:
  void MakeFormProblem(Problem& problem) override { LetterExpression::Draw(Random(), problem); }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    // The index of K0 depends on the shape, 1 in N ± a, where D0 leads, and 0 in a ± N, so it is
    // looked up after the posing.
    Pose(Context().CurrentProblem);
    // The teacher's problem starts in the first number box, whatever the shape.
    fields_->SetCurrentBox(static_cast<int>(names_.indexOf("K0")));
  }

  void LayOutProblem(const Problem& problem) override {
    const LetterExpression expression = LetterExpression::Of(problem);
    names_ = BoxNames(expression.Shape);
    fields_ = &SetAnswer<SteppedFields>(expression.Steps());
    fields_->LeaveRightBoxesAtHint();
    fields_->KeepMarksUntilTyped();
    const QString task = PrintedExpression(expression.Text());

    auto& heading = Work().Add<Label>(task, kTask);
    auto& values = Work().Add<Label>(expression.LetterValues(), kValues);
    auto& lines = Work().Add<StepLines>(kExpressionGiven, kExpressionLinePitch);
    std::map<QString, Item*> boxes;
    // The position of a name becomes the index of its box, which LinkRows and OpenTeacherInput
    // rely on.
    for (const QString& name : names_) {
      const bool is_sign = name.startsWith(u'D');
      boxes[name] = &fields_->AddNext(lines, is_sign ? kExpressionSignBox : kExpressionNumberBox,
                                      is_sign ? kExpressionSignRules : kExpressionNumberRules, kExpressionBoxes);
    }
    const auto text = [&](const QString& shown, const TextStyle& style) -> Item* {
      return &lines.AddText(shown, style);
    };
    // The names used below have to be among those that BoxNames gives for the same shape; the map
    // would yield a null item for another.
    std::vector<Item*> first_row;
    switch (expression.Shape) {
      case LetterExpression::kNumberPlusLetter:
      case LetterExpression::kNumberTimesLetter:
      case LetterExpression::kNumberPlusTwoLetters:
      case LetterExpression::kNumberTimesTwoLetters:
        // N1 is printed and the letters' values are typed. For 20 + a + b with a = 6 and b = 4,
        // the row is 20, D0, K0, D1, K1, where K0 takes 6 and K1 takes 4.
        first_row = {text(QString::number(expression.N1), kExpressionGiven), boxes["D0"], boxes["K0"]};
        if (expression.HasTwoOperations()) first_row.insert(first_row.end(), {boxes["D1"], boxes["K1"]});
        break;
      case LetterExpression::kLetterPlusNumber:
      case LetterExpression::kLetterTimesNumber:
        // Here the letter comes first, so N1 goes into K0 and the printed number is N2.
        first_row = {boxes["K0"], boxes["D0"], text(QString::number(expression.N2), kExpressionGiven)};
        break;
      case LetterExpression::kThreeLettersAdded:
        first_row = {boxes["K0"], boxes["D0"], boxes["K1"], boxes["D1"], boxes["K2"]};
        break;
      default:
        first_row = {boxes["K0"], boxes["D0"], text("(", kBracket), boxes["K1"],
                     boxes["D1"], boxes["K2"], text(")", kBracket)};
    }
    lines.AddRow({&lines.AddText(task)}, first_row);
    // With two operations, K3, D2 and K4 hold the step and K5 the value; with one, K3 holds the
    // value itself.
    if (expression.HasTwoOperations()) {
      lines.AddRow({}, {boxes["K3"], boxes["D2"], boxes["K4"]});
      lines.AddRow({}, {boxes["K5"]});
    } else {
      lines.AddRow({}, {boxes["K3"]});
    }
    LinkRows(expression.Shape);

    // The task over the rows, the letters' values under it.
    const QRectF rows = lines.mapRectToParent(lines.childrenBoundingRect());
    // Measured once the rows are in place, since both captions are centred on them and stacked
    // upwards from their top edge.
    const double middle = rows.center().x();
    values.setPos(middle - values.Rect().width() / 2, rows.top() - 150 - values.Rect().height());
    heading.setPos(middle - heading.Rect().width() / 2, values.pos().y() - heading.Rect().height());
    LayOutSolution(expression, task);
  }

  void LinkRows(Whole shape) {
    const auto index = [&](const char* name) { return static_cast<int>(names_.indexOf(name)); };
    const QString first = names_.front();
    for (const Vertical& link : kVertical) {
      const int from = index(link.From);
      if (from < 0) continue;
      // Falls back to the box itself, so that a key with nowhere to go leaves the cursor in place.
      const auto target = [&](const char* name) {
        const int to = index(name);
        return to < 0 ? from : to;
      };
      int up = target(link.Up);
      int down = target(link.Down);
      // Index 0 is the box that begins the substitution, D0 after a printed number and K0
      // otherwise.
      if (QString(link.From) == "K3") up = 0;
      const bool number_first =
          shape == LetterExpression::kNumberPlusTwoLetters || shape == LetterExpression::kNumberTimesTwoLetters;
      // K4 lies under the last part of the first row. With the number printed first, Up leads to
      // K0, the first letter's value; in the other shapes with a second row it leads to K1.
      if (QString(link.From) == "K4") up = target(number_first ? "K0" : "K1");
      fields_->Link(from, Qt::Key_Up, up);
      fields_->Link(from, Qt::Key_Down, down);
    }
  }

  void LayOutSolution(const LetterExpression& expression, const QString& task) {
    auto& solution =
        AsSolution(Page().Add<Figure>(Page().mapRectFromScene(kExpressionSolutionRoom), kExpressionSolutionZoom));
    // For a x (b + c) with a = 6, b = 4 and c = 3, the lines are 6 x (4 + 3), 6 x 7 and 42; with a
    // single operation the middle one is left out.
    QStringList steps{PrintedExpression(expression.Substituted())};
    if (expression.HasTwoOperations()) steps.append(PrintedExpression(expression.Step()));
    steps.append(QString::number(expression.Value()));
    LayOutWorkedValue(solution, task, steps, kSolution, kSolutionPitch);
  }

  QStringList names_;
  // Null until LayOutProblem sets it, and set again at each layout, so LinkRows and
  // OpenTeacherInput may use it only after one.
  SteppedFields* fields_ = nullptr;
};

}  // namespace

void AddLetterExpressionWindow(ExerciseList& list) { list.Add<LetterExpressionWindow>("frmMathExpress2"); }

}  // namespace quorvia
