#pragma once

#include <optional>

#include "generators/calculation/calculation.h"

// Additions and subtractions of grades 1 and 2. Declared here are those that other code draws from directly.
namespace quorvia {

void AddGrades1And2AddSubCodes(CodeTable& table);

// Within 20.
Calculation MakeAdd1203(RandomSource& random);  // no carry
Calculation MakeSub1204(RandomSource& random);  // no borrow, except from 10
Calculation MakeAdd2101(RandomSource& random);  // with a carry
Calculation MakeSub2102(RandomSource& random);  // with a borrow
Calculation MakeAdd2103(RandomSource& random);
Calculation MakeSub2104(RandomSource& random);

// Within 100. A given result is split instead of a drawn one.
Calculation MakeSumWithin100WithoutCarry(RandomSource& random, std::optional<Whole> sum = {});  // no carry
Calculation MakeDifferenceWithin100WithoutBorrowing(RandomSource& random,
                                                    std::optional<Whole> difference = {});  // no borrow
Calculation MakeAdd2105b(RandomSource& random);                                             // with a carry
Calculation MakeSub2106c(RandomSource& random);                                             // with a borrow
Calculation MakeAdd2109(RandomSource& random);
Calculation MakeSub2110(RandomSource& random);
// A subtraction within 100 that gives `difference`; its units borrow unless the difference ends in 0.
Calculation SplitWithBorrow(RandomSource& random, Whole difference);

// A three-digit number and one of up to three digits, with no carry or borrow.
Calculation MakeAdd2210(RandomSource& random);
Calculation MakeSub2211(RandomSource& random);
// The same with two three-digit numbers.
Calculation MakeAdd2210a(RandomSource& random);
Calculation MakeSub2211a(RandomSource& random);

}  // namespace quorvia
