/*
 * Lays out a money calculation as one row ending in an answer box, and works out the number
 * expected there. The list of amounts is built in one place and read both for the printed row and
 * for the sum or difference, so the two agree on how many terms there are. Layout runs left to
 * right along a shared position, so the order of the calls is the order on the board.
 */
#include <numeric>

#include "core/numbers/signs.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "generators/money/money_calculations.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/single_field.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr double kGap = 140;
constexpr double kUnitGap = 70;  // between an amount and its "đồng"
constexpr auto kDong = "đồng";

// The amounts of a sum or difference: three, or two as EntryIndex says.
std::vector<Whole> AmountsOf(const Problem& problem) {
  const Operation sign = problem.MainOperation();
  // Here the second operand is a plain number held in QuestionType, so it is left out of the
  // amounts and gets no unit.
  if (sign == Operation::Multiply || sign == Operation::Divide) return {problem.Operand1};
  if (problem.EntryIndex != kThreeSums) return {problem.Operand1, problem.Operand2};
  return {problem.Operand1, problem.Operand2, problem.Operand3};
}

Whole ResultOf(const Problem& problem) {
  const std::vector<Whole> amounts = AmountsOf(problem);
  switch (problem.MainOperation()) {
    case Operation::Add:
      return std::accumulate(amounts.begin(), amounts.end(), Whole{0});
    case Operation::Subtract:
      // Takes every later amount from the first: 9000, 2000 and 3000 give 4000.
      return std::accumulate(amounts.begin() + 1, amounts.end(), amounts.front(), std::minus<>());
    case Operation::Multiply:
      return problem.Operand1 * problem.QuestionType;
    default:
      // A zero divisor gives 0 instead of dividing, and whole division drops a remainder: 7000 by
      // 3 gives 2333.
      return problem.QuestionType == 0 ? 0 : problem.Operand1 / problem.QuestionType;
  }
}

// Amounts of money added, subtracted, multiplied or divided in one line, each followed by "đồng"; the pupil writes the
// result.
class MoneyOperations final : public ExerciseWindow {
 public:
  explicit MoneyOperations(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .BoardPicture = 1,
                                   .Instruction = "Tính:",
                                   .Input = InputPanel(TeacherPanel::MoneyCalculation),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const Operation sign = problem.MainOperation();
    const QString printed = PrintedSign(SignOf(sign));
    const double middle = kCell.height() / 2;
    double left = 0;
    // Each call moves `left` on by the item and its gap, ready for the next one.
    const auto add = [&](const QString& text, double gap = kGap) {
      left = PlaceInRow({&Work().Add<Label>(text, kGivenText)}, left, middle) + gap;
    };
    const std::vector<Whole> amounts = AmountsOf(problem);
    for (std::size_t i = 0; i < amounts.size(); ++i) {
      if (i > 0) add(printed);
      add(QString::number(amounts[i]), kUnitGap);
      add(kDong);
    }
    if (sign == Operation::Multiply || sign == Operation::Divide) {
      add(printed);
      add(QString::number(problem.QuestionType));
    }
    add("=");
    // Plain digits without grouping or unit, such as "30000"; the unit is printed after the box.
    const QString expected = QString::number(ResultOf(problem));
    AnswerBox& field = SetAnswer<SingleField>(Work(), BoxRules{.Expected = expected}, EntryBoxStyle()).Field();
    left = PlaceInRow({&field}, left, middle) + kUnitGap;
    AsSolution(AddSolutionWithUnit(field, kDong));
    add(kDong);
  }
};

}  // namespace

void AddMoneyOperations(ExerciseList& list) { list.Add<MoneyOperations>("frmPhepToanTVN"); }

}  // namespace quorvia
