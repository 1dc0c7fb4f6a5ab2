/*
 * Checks fraction-to-decimal exercises at three levels: the conversion functions on fixed values,
 * the random problem generator over many draws, and the exercise windows driven by typed keys and
 * clicks. The window tests pose hand-made problems instead of drawn ones, so each key string can
 * be matched to a known fraction. The fixture class turns the reward setting off before any of its
 * tests opens a window.
 */
#include "generators/numbers/decimal_fractions.h"

#include "exercises/fractions/decimal_fraction.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;
using enum DecimalFractionTask;

Problem Posed(DecimalFractionTask task, Whole numerator, Whole denominator) {
  return {.ProblemKind = static_cast<Whole>(task), .FractionNumerator = numerator, .FractionDenominator = denominator};
}

TEST(DecimalFraction, ConvertsOverTheLeastPowerOfTenAndNeverOverOne) {
  // Wanted is in the form the pupil must write: 21/56 reduces to 3/8, which first fits over 1000
  // as 375/1000. Whole values still go over 10, so 6/2 is 30/10. 1/64 needs 1000000 and is
  // accepted; 1/128 would need 10000000 and yields nothing, as does 1/3, which fits no power of
  // ten.
  const struct {
    Fraction Given;
    std::optional<Fraction> Wanted;
  } cases[] = {
      {{3, 4}, Fraction{75, 100}},
      {{6, 2}, Fraction{30, 10}},
      {{1, 2}, Fraction{5, 10}},
      {{21, 56}, Fraction{375, 1000}},
      {{7, 1}, Fraction{70, 10}},
      {{3, 30}, Fraction{1, 10}},
      {{10000, 16}, Fraction{6250, 10}},
      {{9999, 625}, Fraction{159984, 10000}},
      {{1, 64}, Fraction{15625, 1000000}},
      {{1, 128}, std::nullopt},
      {{1, 3}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AsDecimalFraction(c.Given), c.Wanted) << c.Given.Numerator << '/' << c.Given.Denominator;
  }
  // Zeros are padded after the comma (5/1000 is 0,005), while a whole value loses its comma
  // altogether.
  EXPECT_EQ(DecimalText({7, 10}), "0,7");
  EXPECT_EQ(DecimalText({12345, 100}), "123,45");
  EXPECT_EQ(DecimalText({5, 1000}), "0,005");
  EXPECT_EQ(DecimalText({20, 10}), "2");
}

TEST(DecimalFraction, EveryDrawnFractionSuitsItsTask) {
  // The fixed seed repeats the same sequence of draws for an unchanged generator, so a failure can
  // be reproduced.
  RandomSource random(5);
  for (int i = 0; i < 3000; ++i) {
    // The kind changes at every step and the unit at every third, so six steps cover each pairing
    // once and 3000 cover it 500 times.
    Problem problem{.ProblemKind = 1 + i % 3, .UnitIndex = 1 + i / 3 % 2};
    RandomData(problem, random);
    const Fraction drawn{problem.FractionNumerator, problem.FractionDenominator};
    SCOPED_TRACE(QString("%1: %2/%3").arg(i).arg(drawn.Numerator).arg(drawn.Denominator));
    ASSERT_GE(drawn.Numerator, 1);
    if (problem.ProblemKind == 2) {
      ASSERT_TRUE(AsDecimalFraction(drawn).has_value());
      ASSERT_LE(drawn.Numerator, 10000);
      // This kind may draw a fraction such as 3/4, which only has to be convertible, so it must
      // skip the check below.
      continue;
    }
    ASSERT_TRUE(IsDecimalFraction(drawn));
    if (problem.ProblemKind == 3 && problem.UnitIndex == 1) {
      ASSERT_LT(drawn.Numerator, drawn.Denominator);
    }
    if (problem.ProblemKind == 1) {
      const std::vector<Fraction> row = FractionsToRecognise(random, drawn);
      ASSERT_EQ(row.size(), 5u);
      ASSERT_EQ(std::ranges::count(row, drawn), 1);
      ASSERT_TRUE(std::ranges::none_of(row, [](const Fraction& f) { return f.Denominator == 0; }));
    }
  }
}

class DecimalFractions : public ExerciseFixture {
 protected:
  DecimalFractions() { context_.Settings.ShowReward = false; }
};

TEST_F(DecimalFractions, EntriesAreJudgedAsTheyAreTypedKeyAfterKey) {
  // No Tab is needed between entries: 75100 is read as 75 over 100, and 7510 as 75 over 10, which
  // is wrong. Decimals may use a comma or a point and may end in an extra zero, but need exactly
  // one digit before the mark in 0,7.
  ExpectVerdicts("frmChuyenDoiSTP", {{Posed(Convert, 3, 4), "75100"},
                                     {Posed(Convert, 6, 2), "3010"},
                                     {Posed(Convert, 1, 2), "510"},
                                     {Posed(Convert, 21, 56), "3751000"},
                                     {Posed(Convert, 10000, 16), "625010"},
                                     {Posed(Convert, 1, 16), "62510000"},
                                     {Posed(Convert, 3, 4), "7510", false},
                                     {Posed(WriteAsDecimal, 7, 10), "0,7"},
                                     {Posed(WriteAsDecimal, 7, 10), "0,70"},
                                     {Posed(WriteAsDecimal, 12345, 1000), "12.345"},
                                     {Posed(WriteAsDecimal, 5, 1000), "0,005"},
                                     {Posed(WriteAsDecimal, 7, 10), ",7", false},
                                     {Posed(WriteAsDecimal, 7, 10), "00,7", false},
                                     {Posed(WriteAsDecimal, 7, 10), "7", false}});
  // Here equal value is not enough: 2/4 is refused for 1/2.
  ExpectVerdicts("frmPSHoc", {{{.FractionNumerator = 1, .FractionDenominator = 10}, "110"},
                              {{.FractionNumerator = 3, .FractionDenominator = 4}, "34"},
                              {{.FractionNumerator = 1, .FractionDenominator = 2}, "24", false},
                              {{.FractionNumerator = 1, .FractionDenominator = 10}, "01", false}});
}

TEST_F(DecimalFractions, TheHintBlinksAMarkUnderEachDecimalFractionUntilATick) {
  Visit("frmChuyenDoiSTP", "P51101", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Posed(Recognise, 7, 100));
    const auto marks = [&] { return Texts(window).count("*"); };
    EXPECT_EQ(marks(), 0);
    pupil.Click(Command::Hint);
    // The number of marks is kept rather than fixed in advance; the second hint must then add as
    // many again.
    const qsizetype shown = marks();
    EXPECT_GE(shown, 1);
    pupil.Click(Command::Hint);
    EXPECT_EQ(marks(), 2 * shown);
    pupil.Click(*window.Find("ImgCheck(0)"));
    EXPECT_EQ(marks(), 0);
    pupil.Click(Command::Hint);
    // Waits for the count to reach zero, since marks from a hint may still be showing right after
    // the click.
    EXPECT_TRUE(pupil.WaitUntil([&] { return marks() == 0; }));
    EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty());
  });
}

}  // namespace
}  // namespace quorvia
