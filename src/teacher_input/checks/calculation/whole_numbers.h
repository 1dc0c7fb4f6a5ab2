#pragma once

#include "teacher_input/checks/entries.h"

// Checks of entry rows that hold whole numbers.
namespace quorvia::input {

void CheckTableNumber(const Entries& entries, Problem& draft);        // the number of a times or division table
void CheckWholeOperation(const Entries& entries, Problem& draft);     // number, operation, number
void CheckTwoFactors(const Entries& entries, Problem& draft);         // two factors
void CheckNumberToAnalyse(const Entries& entries, Problem& draft);    // a number to analyse or read
void CheckNumberToWrite(const Entries& entries, Problem& draft);      // a number to write
void CheckPicturesToCount(const Entries& entries, Problem& draft);    // pictures to count
void CheckPicturesToCompare(const Entries& entries, Problem& draft);  // pictures on the left and on the right
void CheckPictureSum(const Entries& entries, Problem& draft);         // pictures, + or -, pictures
void CheckSmallTableFact(const Entries& entries, Problem& draft);     // a fact of the tables up to 5
void CheckTwoDigitNumbers(const Entries& entries, Problem& draft);    // two numbers of two digits
void CheckWholesToCompare(const Entries& entries, Problem& draft);    // two numbers of up to ten digits

}  // namespace quorvia::input
