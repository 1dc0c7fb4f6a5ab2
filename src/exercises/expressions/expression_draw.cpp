/*
 * Fills a problem with ranges, operation codes and numbers, drawing all of them anew until the
 * shape's generator accepts a request.
 */
#include "exercises/expressions/expression_draw.h"

namespace quorvia {

void DrawExpression(RandomSource& random, Problem& problem, const ShapeDraw& draw, bool has_two_operations,
                    Whole least_two_digit_factor) {
  // Nothing bounds the tries, so `draw.Make` must be able to succeed for some of the requests
  // drawn here.
  for (;;) {
    problem.ToUnitIndex = random.RandomBetween(1, 5);
    problem.Quantity1Big = 10;
    // An index of 3 allows numbers up to 9999, four digits; the range runs from two digits to six.
    problem.Quantity2Big = LargestNDigitNumber(problem.ToUnitIndex + 1);
    problem.EndMonth = random.RandomBetween(0, 1);
    // EndMonth chooses the factors: 0 gives 1 to 9, 1 gives `least_two_digit_factor` to 99.
    problem.Quantity1Small = problem.EndMonth == 0 ? 1 : least_two_digit_factor;
    problem.Quantity2Small = problem.EndMonth == 0 ? 9 : 99;
    problem.FirstOperationCode = draw.FirstAdds ? random.RandomBetween(0, 1) : random.RandomBetween(2, 3);
    problem.SecondOperationCode = !has_two_operations ? 0
                                  : draw.SecondAdds   ? random.RandomBetween(0, 1)
                                                      : random.RandomBetween(2, 3);
    const ExpressionRequest request{.Numbers{problem.Quantity1Big, problem.Quantity2Big},
                                    .Factors{problem.Quantity1Small, problem.Quantity2Small},
                                    .First = static_cast<Operation>(problem.FirstOperationCode),
                                    .Second = static_cast<Operation>(problem.SecondOperationCode)};
    if (const DrawnExpression numbers = draw.Make(random, request)) {
      problem.ResultValue = numbers->A;
      problem.Operand1 = numbers->B;
      // Written even when unused, so that no third number stays from an earlier problem.
      problem.Operand2 = has_two_operations ? numbers->C : 0;
      return;
    }
  }
}

}  // namespace quorvia
