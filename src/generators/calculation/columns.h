#pragma once

#include "generators/calculation/calculation.h"

// Sums and differences built column by column, so that they carry or borrow exactly where an exercise wants it.
namespace quorvia {

// The digits that may stand under a digit of the upper number.
using ColumnRule = WholeRange (*)(Whole upper);

struct DigitColumn {
  WholeRange Upper;
  ColumnRule Lower;
};

namespace column_rules {

inline WholeRange Blank(Whole) { return {0, 0}; }  // the lower number is shorter
inline WholeRange AnyDigit(Whole) { return {0, 9}; }

inline WholeRange NoCarry(Whole upper) { return {0, 9 - upper}; }
inline WholeRange Carries(Whole upper) { return {10 - upper, 9}; }
// For a column that receives a carry.
inline WholeRange StopsCarry(Whole upper) { return {0, 8 - upper}; }
inline WholeRange PassesCarry(Whole upper) { return {9 - upper, 9}; }

inline WholeRange NoBorrow(Whole upper) { return {0, upper}; }
inline WholeRange Borrows(Whole upper) { return {upper + 1, 9}; }
// For a column that is borrowed from.
inline WholeRange StopsBorrow(Whole upper) { return {0, upper - 1}; }
inline WholeRange PassesBorrow(Whole upper) { return {upper, 9}; }

constexpr DigitColumn kFree{{0, 9}, AnyDigit};
constexpr DigitColumn kCarry{{1, 9}, Carries};
constexpr DigitColumn kNoCarry{{0, 9}, NoCarry};
constexpr DigitColumn kBorrow{{0, 8}, Borrows};
constexpr DigitColumn kNoBorrow{{0, 9}, NoBorrow};
constexpr DigitColumn kUpperOnly{{1, 9}, Blank};
// Leading columns that have room for whatever comes from their right.
constexpr DigitColumn kLeadOfSum{{1, 7}, StopsCarry};
constexpr DigitColumn kLeadOfDifference{{2, 9}, StopsBorrow};
constexpr DigitColumn kLeadWithoutBorrow{{1, 9}, NoBorrow};

}  // namespace column_rules

// From the leading column to the units. The lower number starts, with a digit other than 0, in the first column that
// is not Blank.
using ColumnPattern = std::vector<DigitColumn>;

CalculationMaker SumsLike(ColumnPattern pattern);
CalculationMaker DifferencesLike(ColumnPattern pattern);

}  // namespace quorvia
