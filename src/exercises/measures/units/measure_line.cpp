/*
 * Builds a calculation with measures as one row on the board and checks its result box by box.
 * LayOutProblem moves one cursor, `left`, from left to right over the given quantities, the sign,
 * the "=" and then one or two boxes, each followed by its unit. The local helpers all advance that
 * cursor, so the order of their calls is the order on the board. Each box gets its width and its
 * check from NumberRules.
 */
#include "core/numbers/signs.h"
#include "exercises/measures/measure_calculation_window.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "generators/measures/measure_calculations.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/fields.h"
#include "services/blocks/lines/unit_label.h"
#include "services/frame/exercise_list.h"
#include "services/frame/wrong_box_solutions.h"

namespace quorvia {
namespace {

constexpr double kGap = 120;     // between the things of the line
constexpr double kUnitGap = 60;  // between a number and its unit
constexpr double kBoxPadding = 60;

// The box of a number that is right when it reads as `expected`: an empty box reads as 0, a leading zero changes
// nothing.
BoxRules NumberRules(Whole expected) {
  const QString text = QString::number(expected);
  // An expected 125 gives a box of three characters. The check keeps its own copy of `expected`,
  // because it runs after this function has returned.
  return {.Expected = text, .MaxLength = static_cast<int>(text.size()), .Matches = [expected](const QString& entry) {
            return entry.toLongLong() == expected;
          }};
}

// A calculation with measures in one line, whose result the pupil writes in the larger unit, or in it and the one
// below it.
class MeasureLine final : public MeasureCalculationWindow<WrongBoxSolutionsWindow> {
 public:
  explicit MeasureLine(Classroom& classroom)
      : MeasureCalculationWindow(classroom, {.Background = 0,
                                             .BoardPicture = 1,
                                             .Instruction = "Tính:",
                                             .Input = InputPanel(TeacherPanel::MeasureSum),
                                             .Lock = TypingLock::HiddenKeypad,
                                             .RewardsAfterCheck = false}) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    if (problem.LayoutMode != kInOneUnit && problem.LayoutMode != kInTwoUnits) return;
    const UnitNames units = MeasureUnits(problem);
    const bool two_units = problem.LayoutMode == kInTwoUnits;
    const bool scales = problem.MainOperation() == Operation::Multiply || problem.MainOperation() == Operation::Divide;
    const double middle = kCell.height() / 2;
    double left = 0;
    const auto add = [&](Item& item) { left = PlaceInRow({&item}, left, middle) + kGap; };
    const auto add_number = [&](Whole number) { add(Work().Add<Label>(QString::number(number), kGivenText)); };
    const auto add_unit = [&](const QString& unit, int power) {
      // `add` has already left 120 after the number; taking back 60 leaves the unit 60 from it. So
      // this may only follow something that `add` placed.
      left -= kGap - kUnitGap;
      add(Work().Add<UnitLabel>(unit, power, kGivenText));
    };
    const auto add_quantity = [&](Whole big, Whole small) {
      add_number(big);
      add_unit(units.Big, units.BigPower);
      if (!two_units) return;
      // A given smaller part is written even when it is 0, unlike one in the answer.
      add_number(small);
      add_unit(units.Small, units.SmallPower);
    };

    add_quantity(problem.Quantity1Big, problem.Quantity1Small);
    add(Work().Add<Label>(PrintedSign(SignOf(problem.MainOperation())), kGivenText));
    if (scales) {
      // A measure is multiplied or divided by a plain number without a unit, which QuestionType
      // carries here.
      add_number(problem.QuestionType);
    } else {
      add_quantity(problem.Quantity2Big, problem.Quantity2Small);
    }
    add(Work().Add<Label>("=", kGivenText));

    auto& boxes = SetAnswer<Fields>();
    const auto add_box = [&](Whole expected, const QString& unit, int power) {
      const BoxRules rules = NumberRules(expected);
      const QRectF area(left, 0, rules.MaxLength * kCell.width() + kBoxPadding, kCell.height());
      AnswerBox& box = boxes.AddBox(Work(), area, rules, EntryBoxStyle());
      KeepSolution(box);
      // The cursor already stands 60 after the box, so the unit goes through `add`: add_unit would
      // take back another 60 and put it right against the box.
      left = area.right() + kUnitGap;
      add(Work().Add<UnitLabel>(unit, power, kGivenText));
    };
    ForgetSolutions();
    add_box(problem.AnswerBig, units.Big, units.BigPower);
    // An answer of 5 and 0 gets a single box, for the 5.
    if (two_units && problem.AnswerSmall != 0) add_box(problem.AnswerSmall, units.Small, units.SmallPower);
  }
};

}  // namespace

void AddMeasureLine(ExerciseList& list) { list.Add<MeasureLine>("frmTinhToanDLDG"); }

}  // namespace quorvia
