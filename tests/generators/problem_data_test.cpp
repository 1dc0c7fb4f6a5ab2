#include "generators/problem_data.h"

#include "support/testing.h"

namespace quorvia {
namespace {

// A code that no generator fills would leave the last problem's slots to the next window.
TEST(MakeProblemDataDeathTest, AnUnknownCodeIsAFaultThatNamesIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  RunContext context;
  EXPECT_DEATH(MakeProblemData(context, "XYZ"), "problem code XYZ");
}

TEST(MakeProblemData, NoCodeOnlyCountsAndClears) {
  RunContext context;
  context.CurrentProblem = {.Operand1 = 7, .OperationCode = 3, .QuestionType = 2, .FractionNumerator = 5};
  MakeProblemData(context, "");
  EXPECT_EQ(context.ProblemCount, 1);
  EXPECT_EQ(context.CurrentProblem.Operand1, 0);
  EXPECT_EQ(context.CurrentProblem.QuestionType, 0);
  EXPECT_EQ(context.CurrentProblem.OperationCode, 3);
  EXPECT_EQ(context.CurrentProblem.FractionNumerator, 5);
}

}  // namespace
}  // namespace quorvia
