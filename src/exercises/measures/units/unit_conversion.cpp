/*
 * Turns a conversion problem into an equation and lays it out with boxes for the numbers that the
 * pupil must find. ConversionLineOf does no drawing: it settles which number and unit stand on
 * each side of the "=" and which of them are asked. UnitConversion then walks through those parts
 * from left to right, gives each box the rules that ConversionBoxRules derives from the part's
 * number, and breaks the line at the "=" when it grows too wide.
 */
#include "exercises/measures/units/unit_conversion.h"

#include "core/number_text.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "generators/measures/measure_conversions.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/fields.h"
#include "services/blocks/lines/unit_label.h"
#include "services/frame/exercise_list.h"
#include "services/frame/keypads.h"
#include "services/frame/wrong_box_solutions.h"

namespace quorvia {

namespace {

using namespace measure_line;

// The value is the mantissa with `places` decimals: 250 with 2 places is 2,5, since zeros at the
// end are trimmed.
QString Number(Whole mantissa, Whole places) { return FormatScaledDecimal(mantissa, places, Zeros::Trim); }

}  // namespace

// Operand1 counts `from` units and Operand2 counts `to` units. ResultValue and Operand3 serve only
// as the second part of a measure in two units. A caller tells failure by the empty Parts.
ConversionLine ConversionLineOf(const Problem& problem) {
  ConversionLine line;
  const auto kind = static_cast<MeasureKind>(problem.ProblemVariant);
  const bool flag = problem.HectareLitreFlag != 0;
  const QString from = MeasureUnitName(kind, problem.FromUnitIndex, flag).Symbol;
  const QString to = MeasureUnitName(kind, problem.ToUnitIndex, flag).Symbol;
  line.Power = kind == MeasureKind::Area ? 2 : kind == MeasureKind::Volume ? 3 : 1;
  if (from.isEmpty() || to.isEmpty()) return line;

  const QString n1 = Number(problem.Operand1, problem.Operand1Places);
  const QString n2 = Number(problem.Operand2, problem.Operand2Places);
  const QString r = QString::number(problem.ResultValue);
  const QString o3 = QString::number(problem.Operand3);
  // A higher index is a larger unit; equal indices count as going to the larger one.
  const bool to_larger = problem.ToUnitIndex >= problem.FromUnitIndex;
  constexpr Whole kAskedOnTheLeft = 2;  // of QuestionType, else on the right of the "="
  const bool right_side = problem.QuestionType != kAskedOnTheLeft;
  const bool flat = kind == MeasureKind::Length || kind == MeasureKind::Mass;

  using P = ConversionLine::Part;
  const auto given = [](const QString& number, const QString& unit) { return P{.Number = number, .Unit = unit}; };
  const auto box = [](const QString& number, const QString& unit) {
    return P{.Number = number, .Unit = unit, .IsBox = true};
  };
  std::vector<P> left;
  std::vector<P> right;
  switch (problem.ProblemOption) {
    case kConvertsWholeCount:
      // Lengths and masses put the `to` unit on the left, areas and volumes the `from` unit. With
      // 300 cm and 3 m, a length asked on the right reads 3 m = [300] cm, and asked on the left
      // [3] m = 300 cm.
      if (flat) {
        left = {right_side ? given(n2, to) : box(n2, to)};
        right = {right_side ? box(n1, from) : given(n1, from)};
      } else {
        left = {right_side ? given(n1, from) : box(n1, from)};
        right = {right_side ? box(n2, to) : given(n2, to)};
      }
      break;
    case kConvertsDecimal:
      // Asked on the right, the given number is always in the larger unit and the box in the
      // smaller, whichever way the problem converts. Asked on the left, the box takes the larger
      // unit, except for a length or mass going to a larger unit, where it takes the smaller.
      if (right_side) {
        left = {to_larger ? given(n2, to) : given(n1, from)};
        right = {to_larger ? box(n1, from) : box(n2, to)};
      } else if (flat || !to_larger) {
        left = {box(n1, from)};
        right = {given(n2, to)};
      } else {
        left = {box(n2, to)};
        right = {given(n1, from)};
      }
      break;
    case kConvertsTwoUnits:
      // A given measure in two units leaves out a smaller part that is 0: 5 dm = 50 cm, not 5 dm 0 cm.
      if (!to_larger) {
        // From m to cm with operands 5 and 520 and result 20, this reads 5 m 20 cm = 520 cm. The
        // other branch is its mirror, with Operand3 as the 20.
        left = right_side ? std::vector{given(n1, from), given(r, to)} : std::vector{box(n1, from), box(r, to)};
        right = {right_side ? box(n2, to) : given(n2, to)};
        // Only a given part is dropped. When the two parts are boxes, the one for 0 stays and
        // expects "0".
        if (right_side && problem.ResultValue == 0) left.pop_back();
      } else {
        left = {right_side ? given(n1, from) : box(n1, from)};
        right = right_side ? std::vector{box(n2, to), box(o3, from)} : std::vector{given(n2, to), given(o3, from)};
        if (!right_side && problem.Operand3 == 0) right.pop_back();
      }
      break;
    default:
      return line;
  }
  line.Parts = left;
  // Taken after a zero part has been dropped, so that it is the index of the first part on the
  // right: 1 or 2.
  line.EqualsAt = static_cast<int>(left.size());
  line.Parts.insert(line.Parts.end(), right.begin(), right.end());
  return line;
}

BoxRules ConversionBoxRules(const QString& expected) {
  const std::optional<ScaledDecimal> value = ParseDecimal(expected);
  // The extra character leaves room for one more zero: an expected "2,5" allows four characters,
  // enough for "2,50". The expected text is parsed once, and if either it or the entry does not
  // parse, the entry does not match.
  return {.Expected = expected,
          .Accepts = QStringLiteral("0123456789,"),
          .MaxLength = static_cast<int>(expected.size()) + 1,
          .TranslatesSigns = true,
          .Matches = [value](const QString& entry) {
            const std::optional<ScaledDecimal> typed = ParseDecimal(entry);
            return value && typed && *typed == *value;
          }};
}

namespace {

// The second line of a conversion too wide for one, with room for the solutions under the first.
constexpr double kConversionLinePitch = 2 * kBoxHeight;

// One measure written in two units, with one or two boxes for the pupil's side of the equation.
class UnitConversion final : public WrongBoxSolutionsWindow {
 public:
  explicit UnitConversion(Classroom& classroom)
      : WrongBoxSolutionsWindow(classroom, {.Background = 0,
                                            .Instruction = "Viết số thích hợp vào chỗ chấm:",
                                            .Keypad = keypad::kDecimals,
                                            .Input = InputPanel(TeacherPanel::MeasureConversion),
                                            .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // ConversionLineOf passes this flag on when it looks up the unit names, so it is false for them
  // in this window.
  void BeforeDrawing(RunContext& context) override { context.CurrentProblem.HectareLitreFlag = 0; }
  // 2 puts the boxes on the left of the "=", 1 on the right.
  void MakeFormProblem(Problem& problem) override { problem.QuestionType = Context().Random.RandomBetween(1, 2); }

  void LayOutProblem(const Problem& problem) override {
    const ConversionLine line = ConversionLineOf(problem);
    auto& boxes = SetAnswer<Fields>();
    ForgetSolutions();
    double left = 0;
    const double middle = kBoxHeight / 2;
    // Stays empty until the "=" is placed, so it also tells whether a part belongs to the right
    // side. Whatever is added there must be put in it, or it would stay behind when the line
    // breaks.
    std::vector<Item*> after_equals;
    for (int i = 0; i < static_cast<int>(line.Parts.size()); ++i) {
      if (i == line.EqualsAt) {
        after_equals.push_back(&Work().Add<Label>("=", kLineText));
        left = PlaceInRow({after_equals.back()}, left, middle) + kGap;
      }
      const ConversionLine::Part& part = line.Parts[i];
      if (part.IsBox) {
        const BoxRules rules = ConversionBoxRules(part.Number);
        // One character wider than the longest entry: an expected "2,5" gives a box five
        // characters wide.
        const QRectF area(left, 0, rules.MaxLength * kCharacter + kCharacter, kBoxHeight);
        AnswerBox& box = boxes.AddBox(Work(), area, rules, kBoxStyle);
        KeepSolution(box);
        if (!after_equals.empty()) after_equals.push_back(&box);
        left = area.right() + kUnitGap;
      } else {
        auto& number = Work().Add<Label>(part.Number, kLineText);
        if (!after_equals.empty()) after_equals.push_back(&number);
        left = PlaceInRow({&number}, left, middle) + kUnitGap;
      }
      auto& unit = Work().Add<UnitLabel>(part.Unit, line.Power, kLineText);
      if (!after_equals.empty()) after_equals.push_back(&unit);
      left = PlaceInRow({&unit}, left, middle) + kGap;
    }
    // A line too wide to read from the back of the class goes on under itself from its "=".
    if (left > Work().ReadableWidth() && !after_equals.empty()) {
      // Moving everything by the place of the "=" brings that sign to the left edge and keeps the
      // distances after it. `left` includes the gap after the last unit, so the line breaks
      // slightly before its text reaches the limit.
      const double shift = after_equals.front()->x();
      for (Item* item : after_equals) item->moveBy(-shift, kConversionLinePitch);
    }
  }
};

}  // namespace

void AddUnitConversion(ExerciseList& list) { list.Add<UnitConversion>("frmchangeUnit"); }

}  // namespace quorvia
