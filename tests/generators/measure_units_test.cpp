/*
 * Pins down how measure units are named and how results in two units are regrouped. Kind and index
 * pick a unit, the optional flag changes some names, and a kind or index that has no unit gives an
 * empty name or a ratio of 0.
 */
#include <gtest/gtest.h>

#include "generators/measures/units.h"

namespace quorvia {
namespace {

using enum MeasureKind;

TEST(MeasureUnits, TheFlagRenamesOnlyTheKilogramAndTheSquareHectometre) {
  EXPECT_EQ(MeasureUnitName(Mass, 3).FullName, "ki-lô-gam");
  EXPECT_EQ(MeasureUnitName(Mass, 3, true).Symbol, "lít");
  EXPECT_EQ(MeasureUnitName(Area, 5, true).Symbol, "ha");
  EXPECT_EQ(MeasureUnitName(Length, 5, true).Symbol, "hm");
  EXPECT_EQ(MeasureUnitName(Area, 3, true).Symbol, "m");
}

TEST(MeasureUnits, UnitsThatDoNotExistHaveNoName) {
  EXPECT_EQ(MeasureUnitName(Volume, 4).Symbol, "");
  EXPECT_EQ(MeasureUnitName(Length, -1).Symbol, "");
  EXPECT_EQ(MeasureUnitName(MeasureKind{5}, 0).Symbol, "");
  EXPECT_EQ(UnitStepRatio(MeasureKind{5}), 0);
}

TEST(MeasureUnits, TwoUnitResultsAreRegrouped) {
  using Number = TwoUnitNumber;
  EXPECT_EQ(OperateTwoUnitNumbers(Length, 3, Operation::Add, {3, 7}, {2, 5}, 1), Number(6, 2));
  EXPECT_EQ(OperateTwoUnitNumbers(Length, 3, Operation::Subtract, {3, 2}, {2, 5}, 1), Number(0, 7));
  // 1 and 400 make 1400; times 3 that is 4200, regrouped by 1000 as 4 and 200.
  EXPECT_EQ(OperateTwoUnitNumbers(Volume, 3, Operation::Multiply, {1, 400}, {}, 3), Number(4, 200));
  // 70 divided by 3 leaves 1, which is dropped: 23 becomes 2 and 3.
  EXPECT_EQ(OperateTwoUnitNumbers(Length, 3, Operation::Divide, {7, 0}, {}, 3), Number(2, 3));
  EXPECT_EQ(OperateTwoUnitNumbers(Length, 0, Operation::Add, {1, 2}, {3, 4}, 1), Number(10, 0));
}

}  // namespace
}  // namespace quorvia
