/*
 * Turns a problem into the texts of a one-line calculation. Sums, differences and products are
 * worked out from the operands, while a quotient of decimals is taken from the problem's own
 * result.
 */
#include "exercises/calculation/one_line/written_line.h"

namespace quorvia {
namespace {

ScaledDecimal ResultOfTwo(const Problem& problem) {
  switch (problem.MainOperation()) {
    case Operation::Add:
      return problem.FirstDecimal() + problem.SecondDecimal();
    case Operation::Subtract:
      return problem.FirstDecimal() - problem.SecondDecimal();
    case Operation::Multiply:
      return problem.FirstDecimal() * problem.SecondDecimal();
    case Operation::Divide:
      // A quotient need not end as a decimal, as 1 : 3 does not, so it is not worked out here.
      break;
  }
  return problem.ResultDecimal();
}

}  // namespace

WrittenLine WrittenLine::OfWholeNumbers(const Problem& problem) {
  const Operation operation = problem.MainOperation();
  // The divisor must not be 0, for which % is undefined. 17 : 5 leaves 2, while 15 : 5 leaves 0
  // and gets an empty remainder.
  const Whole remainder = operation == Operation::Divide ? problem.Operand1 % problem.Operand2 : 0;
  return {.Terms{QString::number(problem.Operand1), SignOf(operation), QString::number(problem.Operand2)},
          .Result = QString::number(Apply(operation, problem.Operand1, problem.Operand2)),
          .Remainder = remainder == 0 ? QString() : QString::number(remainder)};
}

WrittenLine WrittenLine::OfTwoDecimals(const Problem& problem) {
  return {.Terms{FormatTrimmed(problem.FirstDecimal()), SignOf(problem.MainOperation()),
                 FormatTrimmed(problem.SecondDecimal())},
          .Result = FormatTrimmed(ResultOfTwo(problem))};
}

WrittenLine WrittenLine::OfThreeNumbers(const Problem& problem) {
  ScaledDecimal result = problem.FirstDecimal();
  QStringList terms{FormatTrimmed(result)};
  // The running result takes the numbers in order: 5 - 2 + 1 goes from 5 to 3 to 4.
  for (const auto& [code, number] : {std::pair(problem.FirstOperationCode, problem.SecondDecimal()),
                                     std::pair(problem.SecondOperationCode, problem.ThirdDecimal())}) {
    // A code other than Add counts as subtraction, for the printed sign and the result alike.
    const bool adds = static_cast<Operation>(code) == Operation::Add;
    terms << SignOf(adds ? Operation::Add : Operation::Subtract) << FormatTrimmed(number);
    result = adds ? result + number : result - number;
  }
  return {.Terms = terms, .Result = FormatTrimmed(result)};
}

qsizetype WrittenLine::LongestNumber() const {
  // The remainder is not measured; the layout on tiles checks for itself that there is none.
  qsizetype longest = Result.size();
  for (const QString& term : Terms) longest = std::max(longest, term.size());
  return longest;
}

}  // namespace quorvia
