#pragma once

#include "teacher_input/checks/entries.h"

// Checks of the written divisions. The entries are the dividend and the divisor.
namespace quorvia::input {

void CheckQuotientOfEightDigits(const Entries& entries, Problem& draft);  // a quotient of up to eight digits
void CheckWholeQuotient(const Entries& entries, Problem& draft);          // any quotient of the board
void CheckRoundDivision(const Entries& entries, Problem& draft);          // round numbers
void CheckDivisionToDecimal(const Entries& entries, Problem& draft);      // whole numbers with a decimal quotient
void CheckDecimalByWhole(const Entries& entries, Problem& draft);         // a decimal by a whole number
void CheckWholeByDecimal(const Entries& entries, Problem& draft);         // a whole number by a decimal
void CheckDecimalByDecimal(const Entries& entries, Problem& draft);       // a decimal by a decimal

}  // namespace quorvia::input
