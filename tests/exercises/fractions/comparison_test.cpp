/*
 * Checks the sign chosen between two fractions, two mixed numbers or two decimals. Small builders
 * put the numbers into the Problem fields; the verdict test runs them through the exercise
 * windows, and the last test calls CompareDecimals directly for the title and the texts.
 */
#include "exercises/fractions/compared_numbers.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

Problem Fractions(Whole a, Whole b, Whole c, Whole d) {
  return {.Fraction1Numerator = a, .Fraction1Denominator = b, .Fraction2Numerator = c, .Fraction2Denominator = d};
}

Problem Mixed(Whole w1, Whole a, Whole b, Whole w2, Whole c, Whole d) {
  Problem problem = Fractions(a, b, c, d);
  problem.Operand1 = w1;
  problem.Operand2 = w2;
  return problem;
}

// Digits and decimal places are kept apart: (45, 2) is 0,45 and (37, 1) is 3,7. The digits pass
// through a double, which holds whole numbers of this size exactly.
Problem Decimals(Whole m1, Whole p1, Whole m2, Whole p2) {
  return {.Operand1Places = p1,
          .Operand2Places = p2,
          .Operand1Real = static_cast<double>(m1),
          .Operand2Real = static_cast<double>(m2)};
}

class Comparison : public ExerciseFixture {
 protected:
  // Runs before each test body, so the reward is already off when a window opens.
  Comparison() { context_.Settings.ShowReward = false; }
};

TEST_F(Comparison, TheSignFollowsTheValuesWhateverTheirTerms) {
  // The last pair is the tight one: 99999 x 99997 = 9999600003 against 99998 x 99998 = 9999600004,
  // one apart and both beyond 32 bits.
  ExpectVerdicts("frmPSSoSanh", {{Fractions(1, 2, 2, 4), "="},
                                 {Fractions(3, 7, 3, 7), "="},
                                 {Fractions(5, 6, 4, 5), ">"},
                                 {Fractions(5, 6, 4, 5), "<", false},
                                 {Fractions(99999, 99998, 99998, 99997), "<"}});
  // A fraction may reach 1 or more, so whole parts alone settle nothing: 1 5/4 is 2,25 and beats 2
  // 0/1.
  ExpectVerdicts("frmSoSanhHonSo", {{Mixed(2, 1, 2, 2, 2, 4), "="},
                                    {Mixed(1, 3, 3, 1, 4, 4), "="},
                                    {Mixed(3, 1, 5, 2, 9, 10), ">"},
                                    {Mixed(4, 3, 7, 4, 3, 8), ">"},
                                    {Mixed(4, 3, 7, 4, 3, 8), "=", false},
                                    {Mixed(1, 5, 4, 2, 0, 1), ">"}});
  ExpectVerdicts("frmSoSanhTP", {{Decimals(45, 2, 37, 1), "<"},
                                 {Decimals(125, 1, 1245, 2), ">"},
                                 {Decimals(305, 2, 35, 1), "<"},
                                 {Decimals(350, 2, 35, 1), "="},
                                 {Decimals(1, 8, 0, 0), ">"},
                                 {Decimals(999999999, 0, 999999999, 9), ">"},
                                 {Decimals(700, 2, 7, 0), "=", true},
                                 {Decimals(700, 2, 7, 0), "<", false}});
  // 4294967297 is one more than 2 to the power 32, so these numbers need more than 32 bits.
  ExpectVerdicts("frmSoSanhTPLTy", {{Decimals(10'000'000'000, 0, 9'999'999'999, 0), ">"},
                                    {Decimals(4'294'967'297, 0, 4'294'967'297, 0), "="}});
}

TEST_F(Comparison, DecimalsShowWithoutTrailingZerosUnderATitleThatNamesThem) {
  const struct {
    Problem Posed;
    QString Question;
    QString First;
    QString Second;
  } cases[] = {
      {Decimals(350, 2, 35, 1), "So sánh 2 số thập phân", "3,5", "3,5"},
      {Decimals(7, 0, 25, 1), "So sánh 2 số", "7", "2,5"},
      {Decimals(25, 1, 7, 0), "So sánh 2 số", "2,5", "7"},
      {Decimals(1, 8, 10'000'000'000, 0), "So sánh 2 số", "0,00000001", "10000000000"},
      {Decimals(2207, 0, 2208, 0), "So sánh 2 số tự nhiên", "2207", "2208"},
  };
  for (const auto& c : cases) {
    // The qualifier is needed because the fixture class has the same name and is found first here.
    const quorvia::Comparison comparison = CompareDecimals(c.Posed);
    EXPECT_EQ(comparison.Question, c.Question);
    // WholePart holds the entire decimal text, comma included.
    EXPECT_EQ(comparison.Numbers[0].WholePart, c.First);
    EXPECT_EQ(comparison.Numbers[1].WholePart, c.Second);
  }
}

}  // namespace
}  // namespace quorvia
