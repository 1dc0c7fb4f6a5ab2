/*
 * Draws time calculations and calendar problems in sweeps and checks each draw against the promise
 * of the generator that made it. Drawn time amounts go through CheckedRatio, which checks both
 * parts and returns the ratio that the arithmetic checks use to turn an amount into small units.
 * The time generators come in pairs, with and without regrouping or a small part, and a flag tells
 * which of the two a draw must show. The date test bounds spans and years by a fixed today, then
 * checks how a span is stored in a problem.
 */
#include "generators/direct_sweep.h"
#include "generators/time/dates.h"
#include "generators/time/time_calculations.h"

namespace quorvia {
namespace {

// The most big units that a pupil meets in an amount: minutes and hours in the tens, days, weeks and years up to some
// fifty, and a few centuries.
Whole MostBigUnits(Whole unit) { return unit <= 2 ? 99 : unit == 7 ? 9 : 49; }

// The small units in a big one, after checking that the amount is properly written and of a textbook's size.
Whole CheckedRatio(Whole unit, TimeAmount amount) {
  // A unit is named by the code of its big unit. A code without an entry, such as 5, makes at()
  // throw, which fails the test instead of yielding a ratio of 0.
  const Whole ratio = std::map<Whole, Whole>{{1, 60}, {2, 60}, {3, 24}, {4, 7}, {6, 12}, {7, 100}}.at(unit);
  EXPECT_THAT(amount.Big, IsWithin(1, MostBigUnits(unit)));
  // A small part equal to the ratio would be one more big unit: 60 minutes must be written as an
  // hour.
  EXPECT_THAT(amount.Small, IsWithin(0, ratio - 1));
  return ratio;
}

TEST(TimeCalculations, SumsAndDifferencesRegroupAsPromised) {
  for (const auto& row : {std::tuple{&MakeTimeDifferenceWithoutBorrowing, Operation::Subtract, false},
                          {&MakeTimeDifferenceWithBorrowing, Operation::Subtract, true},
                          {&MakeTimeSumWithCarry, Operation::Add, true},
                          {&MakeTimeSumWithoutCarry, Operation::Add, false}}) {
    SweepDirectly([&](RandomSource& random) {
      const auto [make, operation, regroups] = row;
      const auto [unit, sign, first, second] = make(random);
      CheckedRatio(unit, second);
      const Whole ratio = CheckedRatio(unit, first);
      EXPECT_EQ(sign, operation);
      EXPECT_GT(Apply(sign, first.InSmallUnits(ratio), second.InSmallUnits(ratio)), 0);
      // Passes when exactly one side holds. With a ratio of 60, 45 + 30 = 75 and 10 - 40 = -30
      // fall outside 0 to 59, so they must come from a regrouping generator, while 20 + 30 must
      // not.
      EXPECT_NE(Within(Apply(sign, first.Small, second.Small), 0, ratio - 1), regroups);
    });
  }
}

TEST(TimeCalculations, ProductsCarryAsPromisedAndDivisionsAreExact) {
  SweepDirectly([](RandomSource& random) {
    for (const bool regroups : {false, true}) {
      const TimeScaling product = regroups ? MakeTimeProductWithCarry(random) : MakeTimeProductWithoutCarry(random);
      const Whole ratio_of_product = CheckedRatio(product.Unit, product.Amount);
      EXPECT_EQ(product.Amount.Small * product.Factor >= ratio_of_product, regroups);
      EXPECT_LE(product.Amount.Big * product.Factor, MostBigUnits(product.Unit));

      const auto [unit, dividend, divisor] =
          regroups ? MakeTimeQuotientWithCarriedRemainder(random) : MakeTimeQuotientExactInEachUnit(random);
      const Whole ratio = CheckedRatio(unit, dividend);
      EXPECT_THAT(divisor, IsWithin(2, 9));
      EXPECT_EQ(dividend.InSmallUnits(ratio) % divisor, 0);
      // A remainder of the big units is what gets carried. For 7 hours 30 minutes divided by 2,
      // one hour is left over and joins the 30 minutes as 90, giving 3 hours 45 minutes.
      EXPECT_EQ(dividend.Big % divisor != 0, regroups);
      const TimeAmount quotient = TimeAmount::FromSmallUnits(dividend.InSmallUnits(ratio) / divisor, ratio);
      EXPECT_TRUE(!regroups || DigitCount(quotient.Big) + DigitCount(quotient.Small) <= 5);
      EXPECT_GE(quotient.Big, 1) << "no quotient is told as 0 of its big unit";
    }
  });
}

TEST(TimeCalculations, OnlyCompoundConversionsHaveASmallPart) {
  SweepDirectly([](RandomSource& random) {
    for (const bool compound : {false, true}) {
      const TimeConversion conversion = compound ? MakeCompoundTimeConversion(random) : MakeWholeTimeConversion(random);
      // Towards the small unit the two amounts are already the big and small parts. The other way,
      // the first amount counts small units only and has to be split before it can be checked.
      const TimeAmount amount =
          conversion.Direction == TimeConversionDirection::ToSmallUnit
              ? TimeAmount{conversion.Amount1, conversion.Amount2}
              : TimeAmount::FromSmallUnits(conversion.Amount1, TimeUnitRatio(conversion.Unit - 1));
      CheckedRatio(conversion.Unit, amount);
      EXPECT_EQ(amount.Small > 0, compound);
      EXPECT_EQ(conversion.Kind == TimeConversionKind::Compound, compound);
    }
  });
}

TEST(Dates, SpansStayInTheirMonthOrYear) {
  // A leap day has no counterpart in the neighbouring years, and a fixed today lets the year
  // bounds below be constants.
  const QDate today(2024, 2, 29);
  SweepDirectly([&](RandomSource& random) {
    const Whole story = random.RandomBetween(1, 3);
    const DateSpan in_month = MakeDateSpanInMonth(random, today, story);
    const DateSpan in_year = MakeDateSpanInYear(random, today, story);
    for (const DateSpan& span : {in_month, in_year, MakeDateSpanOf100Days(random, today, story)}) {
      EXPECT_THAT(span.Start.year(), IsWithin(story == 3 ? 1990 : 2019, 2024));
      // A trip of a day to six weeks, a tour of three days to two months, a shuttle from five days to three weeks.
      EXPECT_THAT(span.Days, IsWithin(std::array{1, 3, 5}[story - 1], std::array{42, 60, 21}[story - 1]));
    }
    // Checked outside the loop because the third span, of the 100-day generator, is held to
    // neither limit.
    EXPECT_EQ(in_month.End().month(), in_month.Start.month());
    EXPECT_EQ(in_year.End().year(), in_year.Start.year());

    const Whole kind = random.RandomBetween(1, 6);
    const YearProblem years = MakeYearProblem(random, today, kind);
    EXPECT_THAT(years.First.Year, IsWithin(1, kind <= 2 ? 2100 : 2024)) << "a year of the past or of this century";
    EXPECT_EQ(years.First.Text.isEmpty(), kind <= 3);
    EXPECT_EQ(years.Second.Year != 0, kind >= 5);
  });

  Problem problem;
  // The end is the start plus the days, so the first day is not counted: 28 December and 10 days
  // give 7 January, across a month and a year.
  DateSpan{QDate(2023, 12, 28), 10}.StoreIn(problem);
  EXPECT_EQ(QDate(problem.CalendarYear, problem.CalendarMonth, problem.FromUnitIndex), QDate(2023, 12, 28));
  EXPECT_EQ(QDate(problem.EndYear, problem.EndMonth, problem.ToUnitIndex), QDate(2024, 1, 7));
}

}  // namespace
}  // namespace quorvia
