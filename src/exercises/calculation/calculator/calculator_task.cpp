/*
 * Builds the tasks for the pocket calculator, either drawn at random or taken from a teacher's
 * problem. Both ways end in the same two builders, one for an operation and one for a percentage,
 * which put the numbers into Vietnamese sentences with the expected answer. A teacher's problem
 * that lacks the needed numbers falls back on drawing, and a mode that is neither of the two
 * yields no task.
 */
#include "exercises/calculation/calculator/calculator_task.h"

#include "core/numbers/pocket_calculator.h"
#include "core/numbers/signs.h"
#include "generators/calculation/decimal/decimal_add_sub.h"
#include "generators/calculation/decimal/decimal_division.h"
#include "generators/calculation/decimal/decimal_multiplication.h"
#include "generators/calculation/decimal/percentage.h"

namespace quorvia {
namespace {

constexpr Whole kOperationMode = 1;
constexpr Whole kPercentageMode = 2;

// What a percentage task asks for; the values are those of the slot UnitIndex.
enum class Sought { Percent = 1, Part, Base };

// With no more places than the calculator could show.
ScaledDecimal AsDisplayed(double value) {
  // Whole digits use up the display first: a value with three of them leaves kShownDigits - 3
  // places. The maximum keeps the precision from going negative.
  const int places = std::max(0, PocketCalculator::kShownDigits - DigitCount(TruncateNumber(value)));
  // Rounding through text drops the binary noise of a double, and trimming then removes the zeros
  // that fixed notation adds. Text that does not parse becomes a default value.
  return ParseDecimal(QString::number(value, 'f', places)).value_or(ScaledDecimal{}).Trimmed();
}

CalculatorTask OperationTask(const ScaledDecimal& a, Operation operation, const ScaledDecimal& b,
                             const QString& result) {
  return {.Question = "Sử dụng máy tính điện tử để thực hiện phép tính sau:",
          .BeforeAnswer = QString("%1 %2 %3 =").arg(FormatTrimmed(a), PrintedSign(operation), FormatTrimmed(b)),
          .Expected = result};
}

// With base 200, part 50 and percent 25, Percent expects 25, Part asks for 25% of 200 and expects
// 50, and Base expects 200. Only the first puts a "%" after the answer. A value that is neither
// Percent nor Part ends as Base.
CalculatorTask PercentageTask(Sought sought, const QString& base, const QString& part, const QString& percent) {
  const QString advice = " (dùng máy tính bỏ túi).";
  if (sought == Sought::Percent) {
    const QString numbers = part + " và " + base;
    return {"Tính tỉ số phần trăm của hai số " + numbers + advice,
            "Tỉ số phần trăm của hai số " + numbers + " là:", percent, "%"};
  }
  if (sought == Sought::Part) {
    const QString share = percent + "% của số " + base;
    return {"Tính " + share + advice, share + " là:", part};
  }
  return {"Tìm một số, biết " + percent + "% của nó là " + part + advice, "Số đó là:", base};
}

DecimalCalculation DrawOperands(Operation operation, RandomSource& random) {
  if (operation == Operation::Add) return MakeDecimalSum(random);
  if (operation == Operation::Subtract) return MakeDecimalDifference(random);
  return operation == Operation::Multiply ? MakeDecimalProduct(random)
                                          : MakeDecimalQuotient(random, DivisionMode::SmallDivisor);
}

CalculatorTask DrawOperationTask(Operation operation, RandomSource& random) {
  // The quotient is drawn together with its operands and used only for a division; the other
  // results are computed below.
  const auto [a, b, quotient] = DrawOperands(operation, random);
  // Sums and differences keep their places, so 1,5 + 2,5 expects "4,0", while products and
  // quotients are trimmed.
  const QString result = operation == Operation::Add        ? FormatScaledDecimal(a + b, Zeros::Keep)
                         : operation == Operation::Subtract ? FormatScaledDecimal(a - b, Zeros::Keep)
                         : operation == Operation::Multiply ? FormatTrimmed(a * b)
                                                            : FormatTrimmed(quotient);
  return OperationTask(a, operation, b, result);
}

CalculatorTask DrawPercentageTask(RandomSource& random) {
  // A part of a whole under a hundred per cent, as the textbook's calculator lessons ask.
  const PercentageData data = MakeWholePartPercentage(random, 10, 1000, 1, 99);
  return PercentageTask(static_cast<Sought>(random.RandomBetween(1, 3)), QString::number(data.Base),
                        QString::number(data.Part), FormatTrimmed(data.Percent));
}

}  // namespace

std::optional<CalculatorTask> DrawCalculatorTask(Whole mode, RandomSource& random) {
  // Relies on the four operations having the values 0 to 3.
  if (mode == kOperationMode) return DrawOperationTask(static_cast<Operation>(random.RandomBetween(0, 3)), random);
  if (mode == kPercentageMode) return DrawPercentageTask(random);
  return std::nullopt;
}

std::optional<CalculatorTask> TeachersCalculatorTask(const Problem& problem, RandomSource& random) {
  const Whole mode = problem.ProblemVariant;
  // A zero in either operand counts as not typed, and then neither number is used.
  const bool has_numbers = problem.Operand1Real != 0 && problem.Operand2Real != 0;
  const ScaledDecimal a = AsDisplayed(problem.Operand1Real);
  const ScaledDecimal b = AsDisplayed(problem.Operand2Real);
  // For an operation this is only the fallback when the calculator gives no result; for a
  // percentage it is the percent.
  const ScaledDecimal result = AsDisplayed(problem.ResultReal);
  if (mode == kOperationMode) {
    // The teacher's operation, on numbers drawn where none were typed. A difference may be 0, as in 2,5 - 2,5.
    const Operation operation = problem.MainOperation();
    if (!has_numbers) return DrawOperationTask(operation, random);
    // Worked out anew, since a difference of binary reals is not exact.
    return OperationTask(a, operation, b,
                         FormatTrimmed(PocketCalculator::ShownResult(operation, a, b).value_or(result)));
  }
  // Here the first operand is the base and the second the part. All three numbers are needed,
  // since any of them may appear in the sentence.
  if (has_numbers && problem.ResultReal != 0 && mode == kPercentageMode) {
    return PercentageTask(static_cast<Sought>(problem.UnitIndex), FormatTrimmed(a), FormatTrimmed(b),
                          FormatTrimmed(result));
  }
  // A percentage with a number missing is drawn whole, including what it asks for.
  return DrawCalculatorTask(mode, random);
}

}  // namespace quorvia
