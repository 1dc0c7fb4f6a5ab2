#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "exercises/measures/units/unit_conversion.h"
#include "generators/measures/measure_comparisons.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/fields.h"
#include "services/answers/boxes/sign_box.h"
#include "services/blocks/lines/unit_label.h"
#include "services/frame/exercise_list.h"
#include "services/frame/keypads.h"
#include "services/type_scale.h"

namespace quorvia {

namespace {

using Wide = __int128;

Wide WidePower(Wide base, Whole exponent) {
  Wide result = 1;
  for (Whole i = 0; i < exponent; ++i) result *= base;
  return result;
}

}  // namespace

ComparedMeasures ComparedMeasuresOf(const Problem& problem) {
  ComparedMeasures measures;
  const auto kind = static_cast<MeasureKind>(problem.ProblemVariant);
  const Whole step = UnitStepRatio(kind);
  const Whole u1 = problem.UnitIndex;
  const Whole u2 = problem.ProblemOption;
  const bool flag = problem.HectareLitreFlag != 0;
  const QString s1 = MeasureUnitName(kind, u1, flag).Symbol;
  const QString s2 = MeasureUnitName(kind, u2, flag).Symbol;
  if (step == 0 || s1.isEmpty() || s2.isEmpty()) return measures;
  measures.Power = kind == MeasureKind::Area ? 2 : kind == MeasureKind::Volume ? 3 : 1;
  const Whole smaller = std::min(u1, u2);
  const Whole larger = std::max(u1, u2);
  Wide first = 0;
  Wide second = 0;
  // Each measure is a whole count of one unit or of two: no item compares decimal measures.
  switch (problem.ProblemMode) {
    case kComparesOneUnit:
      measures.First = {{QString::number(problem.Quantity1Big), s1}};
      measures.Second = {{QString::number(problem.Quantity2Big), s2}};
      first = Wide{problem.Quantity1Big} * WidePower(step, u1 - smaller);
      second = Wide{problem.Quantity2Big} * WidePower(step, u2 - smaller);
      break;
    case kComparesTwoUnits: {
      const QString big = MeasureUnitName(kind, larger, flag).Symbol;
      const QString small = MeasureUnitName(kind, smaller, flag).Symbol;
      // A part that is 0 is left out: 35 cm stands against 3 dm 5 cm, and 35 dm against it too.
      const auto amount = [&](Whole count_big, Whole count_small) {
        std::vector<ComparedMeasures::Amount> parts;
        if (count_big != 0 || count_small == 0) parts.push_back({QString::number(count_big), big});
        if (count_small != 0) parts.push_back({QString::number(count_small), small});
        return parts;
      };
      if (problem.Quantity1Small == 0 && problem.Quantity2Small == 0) return measures;
      measures.First = amount(problem.Quantity1Big, problem.Quantity1Small);
      measures.Second = amount(problem.Quantity2Big, problem.Quantity2Small);
      const Wide ratio = WidePower(step, larger - smaller);
      first = Wide{problem.Quantity1Big} * ratio + problem.Quantity1Small;
      second = Wide{problem.Quantity2Big} * ratio + problem.Quantity2Small;
      break;
    }
    default:
      return measures;
  }
  measures.Order = first < second   ? std::strong_ordering::less
                   : first > second ? std::strong_ordering::greater
                                    : std::strong_ordering::equal;
  measures.IsValid = true;
  return measures;
}

namespace {

// Two measures of up to two parts each, and the sign between them, on a board with room to spare.
constexpr TypeScale kType = type::kRoomy;
constexpr TextStyle kLineText{.Points = kType.Entry(), .Colour = palette::kGiven.OnBoard};
constexpr double kGap = 200;      // between the measures and the sign
constexpr double kUnitGap = 100;  // between a number and its unit
constexpr double kPartGap = 150;  // between the two parts of a measure
// The line takes the board's width but for a narrow margin, so that two measures of seven digits in two parts each
// still read from the back of the class.
constexpr BoardLayout kLayout = kBoardWithKeyRow.WithWork({1130, 2200, 7760, 3500});

// Two measures with a box between them for "<", "=" or ">".
class MeasureComparison final : public ExerciseWindow {
 public:
  explicit MeasureComparison(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kLayout,
                                   .Instruction = "Điền dấu >, <, = thích hợp vào ô trống:",
                                   .Keypad = keypad::kComparison,
                                   .Input = InputPanel(TeacherPanel::MeasureComparison),
                                   .Lock = TypingLock::HiddenKeypad,
                                   .RewardsAfterCheck = false}) {}

 private:
  void BeforeDrawing(RunContext& context) override { context.CurrentProblem.HectareLitreFlag = 0; }

  void LayOutProblem(const Problem& problem) override {
    const ComparedMeasures measures = ComparedMeasuresOf(problem);
    if (!measures.IsValid) return;
    auto& answer = SetAnswer<Fields>();
    answer.LetKeypadWriteOver();
    AnswerBox& box = answer.AddBox(Work(), {{}, measure_line::kSignBox}, SignRules(measures.Order), kSignStyle);
    AsSolution(box.AddSolution()).SetColour(palette::kSolution.OnBoard);
    PlaceInRowAround({&Measure(measures.First, measures.Power), &box, &Measure(measures.Second, measures.Power)}, 0, 0,
                     kGap);
  }

  Item& Measure(const std::vector<ComparedMeasures::Amount>& amounts, int power) {
    auto& group = Work().Add<Item>();
    double left = 0;
    for (const auto& [number, unit] : amounts) {
      left = PlaceInRow({&group.Add<Label>(number, kLineText)}, left, 0) + kUnitGap;
      left = PlaceInRow({&group.Add<UnitLabel>(unit, power, kLineText)}, left, 0) + kPartGap;
    }
    const QRectF extent = group.childrenBoundingRect();
    for (QGraphicsItem* child : group.childItems()) child->moveBy(-extent.left(), -extent.top());
    group.SetArea({{}, extent.size()});
    return group;
  }
};

}  // namespace

void AddMeasureComparison(ExerciseList& list) { list.Add<MeasureComparison>("frmSoSanhDL"); }

}  // namespace quorvia
