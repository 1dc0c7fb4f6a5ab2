#pragma once

#include "generators/calculation/calculation.h"

// Divisions of whole numbers, and the choice of a times or division table.
namespace quorvia {

void AddDivisionCodes(CodeTable& table);
void AddTimesTableCodes(CodeTable& table);

// The QuestionType of a times table that mixes the tables of 1 to 5, of 6 to 10 or of 1 to 10; any other value is the
// number of its table.
inline constexpr Whole kTables1To5 = -1, kTables6To10 = 0, kTables1To10 = 1;

// The ProblemOption of a division whose numbers are given without their last QuestionType zeros, which its short
// written form strikes out; a window that writes the numbers whole gives them back.
constexpr Whole kZerosStruckOut = 1;

// Exact divisions by a one-digit number.
Calculation MakeDivisionTableFact(RandomSource& random);              // a fact of the division tables
Calculation MakeExactDivisionOfTwoDigits(RandomSource& random);       // of a two-digit number
Calculation MakeExactDivisionOfUpToFourDigits(RandomSource& random);  // of two to four digits

}  // namespace quorvia
