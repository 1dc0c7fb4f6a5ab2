#include "generators/problem_data.h"

#include "support/testing.h"

namespace quorvia {
namespace {

TEST(MakeProblemData, AnUnknownCodeCountsAndClearsButKeepsTheOtherSlots) {
  RunContext context;
  context.CurrentProblem = {.Operand1 = 7, .OperationCode = 3, .QuestionType = 2, .FractionNumerator = 5};
  MakeProblemData(context, "XYZ");
  EXPECT_EQ(context.ProblemCount, 1);
  EXPECT_EQ(context.CurrentProblem.Operand1, 0);
  EXPECT_EQ(context.CurrentProblem.QuestionType, 0);
  EXPECT_EQ(context.CurrentProblem.OperationCode, 3);
  EXPECT_EQ(context.CurrentProblem.FractionNumerator, 5);
}

}  // namespace
}  // namespace quorvia
