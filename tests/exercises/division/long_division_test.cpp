/*
 * Tests the division of a decimal by a whole number step by step, in the short, full and decimal
 * forms. Fixed cases compare the quotient, the rows of working and the order in which digits are
 * written, while random ones rebuild the arithmetic from the cells and their columns. The last
 * test follows the arrow keys from cell to cell.
 */
#include "services/long_division/long_division.h"

#include "core/random.h"
#include "support/testing.h"

namespace quorvia {
namespace {

using enum DivisionForm;

QString RowsOf(const LongDivision& division) {
  QStringList rows;
  for (const WorkingRow& row : division.Rows) rows.append(row.Text);
  return rows.join(u' ');
}

TEST(LongDivision, IsWrittenAsInTheTextbook) {
  const struct {
    const char* dividend;
    Whole divisor;
    DivisionForm form;
    const char* quotient;
    const char* rows;
    // The digits of all cells in the order the pupil writes them. For 9876 : 12 in short form this
    // is 8, then the remainder 02 from its units as 2 and 0, then the 7 brought down, and so on.
    // The comma of a quotient is a cell too and comes before the next digit is brought down: 2 : 8
    // starts 0, 2, comma, 0.
    const char* writing_order;
  } cases[] = {
      {"845", 5, Short, "169", "34 45 0", "13464590"},
      {"9876", 12, Short, "823", "027 036 00", "82072306300"},
      {"60", 12, Short, "5", "0", "50"},
      {"3", 7, Short, "0", "3", "03"},
      {"845", 5, Full, "169", "5 34 30 45 45 0", "1534603459540"},
      {"4025", 5, Full, "805", "40 02 0 25 25 0", "8040200255520"},
      {"9876", 12, Full, "823", "96 27 24 36 36 0", "86927242363630"},
      {"47", 6, Full, "7", "42 5", "7245"},
      {"2", 8, Decimal, "0,25", "20 40 0", "02,024050"},
      {"805", 4, Decimal, "201,25", "00 05 10 20 0", "20000511,022050"},
      {"3000", 16, Decimal, "187,5", "140 120 80 0", "1410821078,050"},
      {"1200", 25, Decimal, "48", "200 00", "4020800"},
      {"0,54", 12, Decimal, "0,045", "05 54 060 0", "00,5054460050"},
      {"123,45", 25, Decimal, "4,938", "234 095 200 0", "432,49905302080"},
      {"120,6", 12, Decimal, "10,05", "000 006 060 0", "1000000,6060050"},
      {"24,12", 12, Decimal, "2,01", "01 12 0", "20,101210"},
      {"12,50", 5, Decimal, "2,5", "25 0", "22,550"},
      {"12,00", 4, Decimal, "3", "0", "30"},
  };
  for (const auto& c : cases) {
    const LongDivision division = DivideInSteps(*ParseDecimal(c.dividend), c.divisor, c.form);
    QString written;
    for (const DivisionCell& cell : division.Cells) written += cell.Digit;
    EXPECT_EQ(division.Quotient, c.quotient);
    EXPECT_EQ(RowsOf(division), c.rows);
    EXPECT_EQ(written, c.writing_order);
  }
}

// Reads every number off the cells by its columns, so a digit in the wrong column breaks the arithmetic.
void ExpectSound(ScaledDecimal dividend, Whole divisor, DivisionForm form) {
  SCOPED_TRACE(FormatAllPlaces(dividend) + " : " + QString::number(divisor));
  const LongDivision division = DivideInSteps(dividend, divisor, form);
  const ScaledDecimal quotient = *ParseDecimal(division.Quotient);
  // The dividend is counted in units of the quotient's last place, so the rest is whole-number
  // arithmetic: 12,50 : 5 = 2,5 becomes 125 = 25 x 5.
  const Whole scaled_dividend = dividend.Trimmed().MantissaAt(quotient.Places);
  const int first_place = static_cast<int>(IntegerDigitsText(division.Dividend).size()) - 1;

  std::vector<Whole> values(division.Rows.size());
  for (const DivisionCell& cell : division.Cells) {
    if (cell.IsInQuotient()) continue;
    ASSERT_LE(cell.Column, first_place);
    // Column 0 holds the units and columns to the right are negative, so adding the quotient's
    // places gives a power of ten that is never below one.
    values[cell.Row] += cell.Digit.digitValue() * Pow10(cell.Column + quotient.Places);
  }
  Whole left = scaled_dividend;
  // The place value of the first quotient digit, found from the number of digits without the
  // comma, because a leading zero also has its step.
  Whole step = Pow10(division.Quotient.size() - division.Quotient.count(u',') - 1);
  auto value = values.begin();
  for (; step > 0; step /= 10) {
    const Whole product = quotient.Mantissa / step % 10 * divisor * step;
    if (form == Full) {
      ASSERT_EQ(*value++, product);
    }
    left -= product;
    // A row holds the remainder with just one more digit of the dividend, so lower digits are cut
    // off. For 845 : 5 the first step leaves 345 and the row is 34 tens, and the second leaves 45.
    // The last step has nothing to bring down.
    ASSERT_EQ(*value++, step > 1 ? left - left % (step / 10) : left);
  }
  EXPECT_EQ(value, values.end());
  EXPECT_EQ(quotient.Mantissa * divisor + values.back(), scaled_dividend);
  // A decimal division has to come out even, while the other forms may leave less than the
  // divisor.
  EXPECT_LT(values.back(), form == Decimal ? 1 : divisor);
}

TEST(LongDivision, QuotientTimesDivisorPlusRemainderIsTheDividendColumnByColumn) {
  RandomSource random(7);
  const auto up_to_digits = [&](int digits) {
    // The number of digits is drawn first, so that short numbers come up as often as long ones.
    return random.RandomBetween(1, LargestNDigitNumber(random.RandomBetween(1, digits)));
  };
  // An assertion that fails in ExpectSound leaves only that function, so the loop itself has to
  // stop at the first failure.
  for (int i = 0; i < 3000 && !HasFailure(); ++i) {
    ExpectSound({up_to_digits(10), 0}, up_to_digits(9), i % 2 ? Short : Full);
    // A quotient ends when the divisor's factors other than 2 and 5 divide the dividend.
    const Whole common = up_to_digits(4);
    const Whole divisor = common * random.RandomItem({1, 2, 4, 5, 8, 16, 20, 25, 125, 256});
    // With the common factor 7 and the divisor 56, a dividend of 21 gives 0,375.
    ExpectSound({common * up_to_digits(4), random.RandomBetween(0, 6)}, divisor, Decimal);
  }
}

TEST(LongDivision, AQuotientThatNeverEndsIsBrokenOff) {
  // Every remainder of 1 : 3 is 1, so the last row is known wherever the division stops.
  EXPECT_EQ(DivideInSteps({1, 0}, 3, Decimal).Rows.back().Text, "1");
}

TEST(LongDivision, ArrowsWalkTheWorkingLikeLinesOfText) {
  // 9876 : 12 = 823, with the cells  2 1 3      0 4 8
  //                                    6 5 7
  //                                     10 9
  const LongDivision division = DivideInSteps({9876, 0}, 12, Short);
  const auto walk = [&](int cell, Qt::Key arrow) {
    std::vector<int> path;
    // CellToward returns the cell it was given when there is nowhere to go, which ends the walk.
    // The starting cell is not part of the path.
    for (int next; (next = division.CellToward(cell, arrow)) != cell; cell = next) path.push_back(next);
    return path;
  };
  // Right reads the rows of working from top to bottom and then goes on into the quotient.
  EXPECT_THAT(walk(2, Qt::Key_Right), testing::ElementsAre(1, 3, 6, 5, 7, 10, 9, 0, 4, 8));
  // Left from the start of the quotient enters the first row of working, which stands beside it,
  // and not the last one.
  EXPECT_THAT(walk(8, Qt::Key_Left), testing::ElementsAre(4, 0, 3, 1, 2));
  EXPECT_THAT(walk(10, Qt::Key_Left), testing::ElementsAre(7, 5, 6, 3, 1, 2));
  // Up and Down keep to a column: cells 3, 5 and 10 are all in the tens. Above the units in cell 7
  // there is nothing, since the first row ends in the tens.
  EXPECT_THAT(walk(3, Qt::Key_Down), testing::ElementsAre(5, 10));
  EXPECT_THAT(walk(9, Qt::Key_Up), testing::ElementsAre(7));
  EXPECT_THAT(walk(1, Qt::Key_Up), testing::IsEmpty());
  EXPECT_THAT(walk(0, Qt::Key_Down), testing::IsEmpty());
}

}  // namespace
}  // namespace quorvia
