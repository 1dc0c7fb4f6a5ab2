/*
 * Checks the arithmetic under the problems: random draws, rounding, scaled decimals, and the
 * reading and printing of numbers and answers. A scaled decimal is a whole mantissa with a count
 * of decimal places, so {1250, 2} is 12,50, and sums and products stay exact until they no longer
 * fit. Random functions are judged by the full set of values they give from a fixed seed.
 */
#include <set>

#include "core/number_text.h"
#include "core/random.h"
#include "core/text.h"
#include "support/testing.h"

namespace quorvia {
namespace {

// Collects the different results of 2000 draws. Comparing the whole set catches a value outside
// the range as well as one that never comes up, provided the range is small.
template <typename Draw>
std::set<Whole> Outcomes(Draw draw) {
  RandomSource random(1);
  std::set<Whole> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(draw(random));
  return seen;
}

TEST(RandomSource, UsesCrossedAndFractionalBoundsAsGiven) {
  const struct {
    // The sets fit rounding down a draw from low up to, but not including, high + 1. So 1.5 and
    // 3.2 span 1.5 to 4.2 and give 1 to 4, while the crossed 5 and 3 span 5 to 4 and give 4.
    double low, high;
    std::set<Whole> outcomes;
  } cases[] = {{1, 3, {1, 2, 3}}, {1, 0, {1}}, {5, 3, {4}}, {1.5, 3.2, {1, 2, 3, 4}}, {-3, -1, {-3, -2, -1}}};
  for (const auto& c : cases) {
    EXPECT_EQ(Outcomes([&](RandomSource& random) { return random.RandomBetween(c.low, c.high); }), c.outcomes);
  }
}

TEST(RandomSource, MovesDrawsToAFittingLastDigit) {
  using Set = std::set<Whole>;
  // The only draw is 10, which moves down to 9, so a result can lie below the lower bound.
  EXPECT_EQ(Outcomes([](RandomSource& random) { return random.RandomNotEndingIn0(10, 10); }), Set{9});
  EXPECT_EQ(Outcomes([](RandomSource& random) { return random.RandomEndingIn1379(10, 20); }), (Set{13, 17, 19}));
  EXPECT_EQ(Outcomes([](RandomSource& random) { return random.RandomOddBetween(4, 10); }), (Set{5, 7, 9}));
}

TEST(Arithmetic, RoundsAsTheGeneratorsExpect) {
  EXPECT_EQ(RoundToEven(2.5), 2);
  EXPECT_EQ(RoundToEven(3.5), 4);
  EXPECT_EQ(RoundUp(2.1), 3);
  // Not a ceiling for negative numbers: std::ceil would give -1.
  EXPECT_EQ(RoundUp(-1.5), 0);
  EXPECT_EQ(WholeBelow(3), 2);
  // The logarithm has to come out just under 3, as a quotient of natural logarithms does in
  // doubles. With std::log10 this would be 3.
  EXPECT_EQ(TruncateNumber(Log10(1000)), 2);
  // Places count from 0 at the units, and the sign is ignored. A place beyond the number holds 0.
  EXPECT_EQ(DigitAt(-123, 2), 1);
  EXPECT_EQ(DigitAt(4725, 30), 0);
}

TEST(NumberText, FormatsScaledDecimals) {
  const struct {
    // Keep writes {1250, 2} as 12,50 but {50, 2} as 0,5. FormatAllPlaces is the one that gives
    // 0,10 for {10, 2}.
    ScaledDecimal number;
    const char *kept, *trimmed;
  } cases[] = {{{1250, 2}, "12,50", "12,5"}, {{1200, 2}, "12,00", "12"}, {{1250, 0}, "1250", "1250"},
               {{5, 3}, "0,005", "0,005"},   {{50, 2}, "0,5", "0,5"},    {{0, 2}, "0,00", "0"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FormatScaledDecimal(c.number, Zeros::Keep), c.kept);
    EXPECT_EQ(FormatScaledDecimal(c.number, Zeros::Trim), c.trimmed);
  }
  EXPECT_EQ(FormatAllPlaces({10, 2}), "0,10");
}

TEST(NumberText, TellsNumbersFromOtherTexts) {
  for (const char* text : {"0", "120"}) EXPECT_TRUE(IsNaturalNumber(text)) << text;
  // The last text is a digit outside ASCII, which QChar::isDigit would accept.
  for (const char* text : {"", "05", " 5", "-5", "1,5", "12a", "٣"}) EXPECT_FALSE(IsNaturalNumber(text)) << text;
  for (const char* text : {"12", "0,5", "0.25"}) EXPECT_TRUE(IsDecimalNumber(text)) << text;
  for (const char* text : {"", "00.5", ",5", "5,", "1.2,3", "1e5"}) EXPECT_FALSE(IsDecimalNumber(text)) << text;
  // The comma is skipped, not read as a decimal point. Nine digits still give a value; ten give
  // none.
  EXPECT_EQ(DigitsValue("1234567,89"), 123456789);
  EXPECT_EQ(DigitsValue("1234567890"), std::nullopt);
}

TEST(NumberText, ComparesDecimalsByValue) {
  EXPECT_EQ(ParseDecimal("4.0"), ParseDecimal("4"));
  EXPECT_LT(ParseDecimal("0,09"), ParseDecimal("0,1"));
  // Scaling both to 17 decimal places would overflow 64 bits, so the comparison has to manage
  // without that.
  EXPECT_GT(ParseDecimal("999999999999999999"), ParseDecimal("0,00000000000000001"));
  EXPECT_EQ(ParseDecimal("9999999999999999999"), std::nullopt);
}

// What a teacher types may be of any length; a sum or product that leaves 64 bits is none rather than wrong.
// Textbooks print numbers of five digits or more in groups of three; a reader's eye finds the millions at once.
TEST(NumberText, GroupsTheDigitsOfLongNumbersInThrees) {
  const QString blank(kGroupSeparator);
  // In this table _ stands for the shown separator and ~ for the stored one. Decimals, four-digit
  // numbers and digits joined to letters stay ungrouped; 1234~567 stays as it is because its first
  // group is too long.
  const std::pair<QString, QString> cases[] = {
      {"6099054177 > 7712035816", "6_099_054_177 > 7_712_035_816"},
      {"1234 + 12345 = 13579", "1234 + 12_345 = 13_579"},
      {"100000", "100_000"},
      {"1234567,891011 kg", "1_234_567,891011 kg"},
      {"0,123456", "0,123456"},
      {"Lớp 4A12345, năm 2026", "Lớp 4A12345, năm 2026"},
      {"(50000 đồng)", "(50_000 đồng)"},
      {"", ""},
      // As a file keeps a grouped number: with no-break spaces, shown with the thin blank.
      {"Dưới 100~000 đồng, 1~000 đồng", "Dưới 100_000 đồng, 1_000 đồng"},
      {"1234~567 và 12~34", "1234~567 và 12~34"},
  };
  const auto stored = [](QString text) { return text.replace(u'~', kStoredGroupSeparator); };
  for (const auto& [text, printed] : cases) {
    EXPECT_EQ(GroupedNumbers(stored(text)), stored(QString(printed).replace(u'_', blank)));
  }
  EXPECT_EQ(GroupedNumbers("đến 100000 đồng", kStoredGroupSeparator), stored("đến 100~000 đồng"));
}

TEST(NumberText, ChecksSumsAndProductsForOverflow) {
  const ScaledDecimal most{999999999999999999, 0};
  // The largest value plus 0,5 needs its mantissa times ten, which leaves 64 bits, yet their
  // product fits. In the last row the mantissa would be just 5, but 19 decimal places are one too
  // many.
  const struct {
    ScaledDecimal A, B;
    std::optional<ScaledDecimal> Sum, Product;
  } cases[] = {
      {{125, 2}, {5, 1}, ScaledDecimal{175, 2}, ScaledDecimal{625, 3}},
      {most, {1, 0}, ScaledDecimal{1000000000000000000, 0}, most},
      {most, {1000, 0}, ScaledDecimal{1000000000000000999, 0}, std::nullopt},
      {most, {5, 1}, std::nullopt, ScaledDecimal{4999999999999999995, 1}},
      {{1, 18}, {3, 0}, ScaledDecimal{3000000000000000001, 18}, ScaledDecimal{3, 18}},
      {{1, 18}, {5, 1}, ScaledDecimal{500000000000000001, 18}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckedSum(c.A, c.B), c.Sum) << c.A.Mantissa << ' ' << c.B.Mantissa;
    EXPECT_EQ(CheckedProduct(c.A, c.B), c.Product) << c.A.Mantissa << ' ' << c.B.Mantissa;
  }
}

TEST(AnswerText, IgnoresCaseAndSpacingButNoToneMark) {
  // The second text spells its ố as o with two combining marks, which must equal the single
  // letter.
  EXPECT_EQ(NormalizeAnswerText("  BỐN   mươi. "), NormalizeAnswerText("bo\u0302\u0301n MƯƠI"));
  EXPECT_NE(NormalizeAnswerText("bốn"), NormalizeAnswerText("bẩn"));
}

}  // namespace
}  // namespace quorvia
