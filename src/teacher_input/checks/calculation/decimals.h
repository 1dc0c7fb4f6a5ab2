#pragma once

#include "teacher_input/checks/entries.h"

// Checks of entry rows whose numbers may have decimals.
namespace quorvia::input {

void TestInpAddSub2(const Entries& entries, Problem& draft);           // number, + or -, number
void TestInpAdd3(const Entries& entries, Problem& draft);              // three terms
void TestInpAddSub3(const Entries& entries, Problem& draft);           // three numbers with + or - between them
void TestInpCompare2(const Entries& entries, Problem& draft);          // two numbers to compare
void TestInpDecimal(const Entries& entries, Problem& draft);           // a decimal to read or write
void TestInpOperationDecimal(const Entries& entries, Problem& draft);  // number, operation, number
void TestInpMultiplyDecimal(const Entries& entries, Problem& draft);   // a decimal and its multiplier

}  // namespace quorvia::input
