#pragma once

#include "teacher_input/checks/entries.h"

// Checks of the written divisions. The entries are the dividend and the divisor.
namespace quorvia::input {

void TestInpDivide4(const Entries& entries, Problem& draft);          // a quotient of up to four digits
void TestInpDivide8(const Entries& entries, Problem& draft);          // a quotient of up to eight digits
void TestInpDivideZeros(const Entries& entries, Problem& draft);      // round numbers
void TestInpDivideToDecimal(const Entries& entries, Problem& draft);  // whole numbers with a decimal quotient
void TestInpDivideDecimal(const Entries& entries, Problem& draft);    // a decimal by a whole number
void TestInpDivideByDecimal(const Entries& entries, Problem& draft);  // a whole number by a decimal
void TestInpDivideDecDec(const Entries& entries, Problem& draft);     // a decimal by a decimal

}  // namespace quorvia::input
