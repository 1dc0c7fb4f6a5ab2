#include "exercises/fractions/common_denominator.h"
#include "exercises/fractions/fraction_calculation.h"
#include "exercises/fractions/written_fraction.h"
#include "support/testing.h"

namespace quorvia {

void PrintTo(const Fraction& fraction, std::ostream* out) { *out << fraction.Numerator << '/' << fraction.Denominator; }

namespace {

using Steps = std::optional<Fraction>;

struct Worked {
  Steps Step;
  std::optional<Whole> WholeResult;
  Steps Result;
};

void ExpectWorked(const FractionCalculation& calculation, const Worked& expected, const char* what) {
  EXPECT_EQ(calculation.Step, expected.Step) << what;
  EXPECT_EQ(calculation.WholeResult, expected.WholeResult) << what;
  EXPECT_EQ(calculation.Result, expected.Result) << what;
}

TEST(FractionCalculation, WritesTheStepBeforeReducingOnlyWhereThereIsOne) {
  const struct {
    const char* What;
    Fraction First;
    Fraction Second;
    bool Subtracts;
    Worked Expected;
  } sums[] = {
      {"1/3 + 1/3", {1, 3}, {1, 3}, false, {{}, {}, Fraction{2, 3}}},
      {"1/4 + 1/4", {1, 4}, {1, 4}, false, {Fraction{2, 4}, {}, Fraction{1, 2}}},
      {"1/6 + 1/3", {1, 6}, {1, 3}, false, {Fraction{3, 6}, {}, Fraction{1, 2}}},
      {"5/6 + 1/4", {5, 6}, {1, 4}, false, {{}, {}, Fraction{13, 12}}},
      {"1/2 + 1/2", {1, 2}, {1, 2}, false, {Fraction{2, 2}, 1, {}}},
      {"3/5 - 3/5", {3, 5}, {3, 5}, true, {Fraction{0, 5}, 0, {}}},
      {"9990/9990 + 9990/9991",
       {9990, 9990},
       {9990, 9991},
       false,
       {Fraction{199610190, 99810090}, {}, Fraction{19981, 9991}}},
  };
  for (const auto& c : sums)
    ExpectWorked(FractionCalculation::OfSum(c.First, c.Second, c.Subtracts), c.Expected, c.What);

  const struct {
    const char* What;
    Fraction First;
    Fraction Second;
    bool Divides;
    Worked Expected;
  } products[] = {
      {"2/3 x 4/5", {2, 3}, {4, 5}, false, {{}, {}, Fraction{8, 15}}},
      {"2/4 x 3/9", {2, 4}, {3, 9}, false, {Fraction{6, 36}, {}, Fraction{1, 6}}},
      {"3/4 : 3/8", {3, 4}, {3, 8}, true, {Fraction{24, 12}, 2, {}}},
      {"2/3 : 4/5", {2, 3}, {4, 5}, true, {Fraction{10, 12}, {}, Fraction{5, 6}}},
      {"3/4 x 2", {3, 4}, {2, 1}, false, {Fraction{6, 4}, {}, Fraction{3, 2}}},
      {"1/6 : 2", {1, 6}, {2, 1}, true, {{}, {}, Fraction{1, 12}}},
      {"4 : 2/3", {4, 1}, {2, 3}, true, {Fraction{12, 2}, 6, {}}},
      {"5 : 1/3", {5, 1}, {1, 3}, true, {{}, 15, {}}},
      {"0/7 x 3/5", {0, 7}, {3, 5}, false, {Fraction{0, 35}, 0, {}}},
  };
  for (const auto& c : products) {
    ExpectWorked(FractionCalculation::OfProduct(c.First, c.Second, c.Divides), c.Expected, c.What);
  }
}

TEST(WrittenFraction, ReducesAndSplitsAsEachTaskAsks) {
  using Written = WrittenFraction;
  const struct {
    const char* What;
    Written Got;
    Steps Step;
    std::optional<Whole> WholePart;
    Steps Rest;
  } cases[] = {
      {"12/4 reduced", Written::Reduced({12, 4}), {}, 3, {}},
      {"12/8 reduced", Written::Reduced({12, 8}), {}, {}, Fraction{3, 2}},
      {"5/7 reduced", Written::Reduced({5, 7}), {}, {}, Fraction{5, 7}},
      {"12/4 as a mixed number", Written::AsMixedNumber({12, 4}), {}, 3, {}},
      {"12/8 as a mixed number", Written::AsMixedNumber({12, 8}), Fraction{3, 2}, 1, Fraction{1, 2}},
      {"7/3 as a mixed number", Written::AsMixedNumber({7, 3}), {}, 2, Fraction{1, 3}},
      {"6/8 as a mixed number", Written::AsMixedNumber({6, 8}), Fraction{3, 4}, {}, Fraction{3, 4}},
      {"10/4 split", Written::SplitWhole({10, 4}), {}, 2, Fraction{2, 4}},
      {"4/1 split", Written::SplitWhole({4, 1}), {}, 4, Fraction{0, 1}},
      {"3/3 split", Written::SplitWhole({3, 3}), {}, 1, Fraction{0, 3}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.Got.Step, c.Step) << c.What;
    EXPECT_EQ(c.Got.WholePart, c.WholePart) << c.What;
    EXPECT_EQ(c.Got.Rest, c.Rest) << c.What;
  }
}

TEST(CommonDenominator, TakesAnyCommonDenominatorAndComparesExactly) {
  const CommonDenominator halves_and_thirds({1, 2}, {1, 3});
  EXPECT_EQ(halves_and_thirds.Least, 6);
  EXPECT_EQ(halves_and_thirds.FirstFactor, 3);
  EXPECT_EQ(halves_and_thirds.SecondFactor, 2);

  // Each case marks its wrong entries with "x": those that differ from the right answer nearest to them, over a
  // common denominator.
  const CommonDenominator pair({5, 6}, {3, 8});
  const struct {
    QStringList Entries;
    const char* Wrong;
  } cases[] = {
      {{"20", "24", "9", "24"}, "...."},
      {{"40", "48", "18", "48"}, "...."},
      // Both keep their values, over two denominators: every right answer differs in a numerator and a denominator.
      {{"20", "24", "18", "48"}, "..xx"},
      {{"20", "21", "9", "21"}, ".x.x"},  // numerators over 24, and no common denominator written
      {{"40", "21", "9", "24"}, "xx.."},  // 40 is right over 48, but the nearest is over 24
      {{"20", "24", "9", "25"}, "...x"},
      {{"0", "0", "9", "24"}, "xx.."},
      {{"0", "0", "0", "0"}, "xxxx"},
      {{"", "", "", ""}, "xxxx"},
      {{"20", "24", "", "24"}, "..x."},
      {{"20", "20", "9", "24"}, ".x.."},  // 20 is no common denominator; 20 over 24 is 5/6
      {{"21", "24", "9", "24"}, "x..."},
      {{"20", "24", "9", "024"}, "...."},
      {{"20", "24", "9", "2 4"}, "...x"},
      // Longer than any product of two whole numbers: compared exactly all the same.
      {{"5000000000000000000000", "6000000000000000000000", "3000000000000000000000", "8000000000000000000000"},
       "..xx"},
      // Over 6 000 000 000 000 000 000 000 the first numerator is right and the second is not.
      {{"5000000000000000000000", "21", "3000000000000000000000", "21"}, ".xxx"},
      {{"20000000000000000000000", "24000000000000000000000", "9000000000000000000000", "24000000000000000000000"},
       "...."},
      {{"833333333333333320", "999999999999999984", "374999999999999994", "999999999999999984"}, "...."},
      {{"833333333333333320", "999999999999999984", "374999999999999995", "999999999999999984"}, "..x."},
      // 6 times this numerator is 120 once 2^64 is dropped: no overflow may happen to match.
      {{"9223372036854775828", "24", "9", "24"}, "x..."},
  };
  for (const auto& c : cases) {
    QString wrong;
    for (const bool is_wrong : pair.WrongEntries(c.Entries)) wrong += is_wrong ? u'x' : u'.';
    EXPECT_EQ(wrong, c.Wrong) << c.Entries.join(u' ').toStdString();
    EXPECT_EQ(pair.Accepts(c.Entries), wrong == "....") << c.Entries.join(u' ').toStdString();
  }
  // 20/19 and 17/10 over 190, with 191 written for the first denominator: only that one is wrong.
  EXPECT_EQ(CommonDenominator({20, 19}, {17, 10}).WrongEntries({"200", "191", "323", "190"}),
            (std::array{false, true, false, false}));
  // 21/5 and 39/4 as 84/20 and 195/20, over 21 written twice: only the denominators are wrong.
  EXPECT_EQ(CommonDenominator({21, 5}, {39, 4}).WrongEntries({"84", "21", "195", "21"}),
            (std::array{false, true, false, true}));
  // 2/4 goes over 6, though 6 is no multiple of 4.
  EXPECT_TRUE(CommonDenominator({2, 4}, {1, 3}).Accepts({"3", "6", "2", "6"}));
}

}  // namespace
}  // namespace quorvia
