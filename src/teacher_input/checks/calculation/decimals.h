#pragma once

#include "teacher_input/checks/entries.h"

// Checks of entry rows whose numbers may have decimals.
namespace quorvia::input {

void CheckAddSubOfTwo(const Entries& entries, Problem& draft);        // number, + or -, number
void CheckSumOfThree(const Entries& entries, Problem& draft);         // three terms
void CheckAddSubOfThree(const Entries& entries, Problem& draft);      // three numbers with + or - between them
void CheckDecimalsToCompare(const Entries& entries, Problem& draft);  // two numbers to compare
void CheckDecimalToRead(const Entries& entries, Problem& draft);      // a decimal to read or write
void CheckDecimalOperation(const Entries& entries, Problem& draft);   // number, operation, number
void CheckDecimalProduct(const Entries& entries, Problem& draft);     // a decimal and its multiplier

}  // namespace quorvia::input
