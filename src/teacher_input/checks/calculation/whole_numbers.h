#pragma once

#include "teacher_input/checks/entries.h"

// Checks of entry rows that hold whole numbers.
namespace quorvia::input {

void TestInpTableK(const Entries& entries, Problem& draft);         // the number of a times or division table
void TestInpOperation(const Entries& entries, Problem& draft);      // number, operation, number
void TestInpMultiply(const Entries& entries, Problem& draft);       // two factors
void TestInpNumber12(const Entries& entries, Problem& draft);       // a number to analyse or read
void TestInpNumber10(const Entries& entries, Problem& draft);       // a number to write
void TestInpCount(const Entries& entries, Problem& draft);          // pictures to count
void TestInpCompareCount(const Entries& entries, Problem& draft);   // pictures on the left and on the right
void TestInpAddCount(const Entries& entries, Problem& draft);       // pictures, + or -, pictures
void TestInpMulDivSmall(const Entries& entries, Problem& draft);    // a fact of the tables up to 5
void TestInpTwoNumbers(const Entries& entries, Problem& draft);     // two numbers of two digits
void TestInpCompareWhole2(const Entries& entries, Problem& draft);  // two numbers of up to ten digits

}  // namespace quorvia::input
