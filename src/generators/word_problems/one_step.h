#pragma once

#include <optional>

#include "generators/calculation/calculation.h"

// The calculation behind a word problem. `data_type` is that of the story's template: 1 within 20, 2 within 100,
// 3 larger. A generator gives none for an operation or a data type that it does not know.
namespace quorvia {

void AddOneStepWordProblemCodes(CodeTable& table);

using StoryCalculation = std::optional<Calculation>;

// The sums and differences within 20 of a story about things that are counted; no term is 0.
Calculation MakeAddSubWithin20(RandomSource& random, Operation operation);
// The same without carrying or borrowing, for the first grade.
Calculation MakeAddSubWithin20NoCarry(RandomSource& random, Operation operation);

// Sums and differences without carrying or borrowing, of at most two digits.
StoryCalculation MakeWordProblemData22(RandomSource& random, Operation operation, Whole data_type);
// The same, but of three digits for data type 3.
StoryCalculation MakeWordProblemData26(RandomSource& random, Operation operation, Whole data_type);
// Any sums and differences, at most within 100.
StoryCalculation MakeWordProblemData10(RandomSource& random, Operation operation, Whole data_type);
// The same, but for data type 3 of three digits, carrying or borrowing twice.
StoryCalculation MakeWordProblemData24(RandomSource& random, Operation operation, Whole data_type);
// Facts of the multiplication and division tables of 2 to 5, whatever the data type.
StoryCalculation MakeWordProblemData6(RandomSource& random, Operation operation, Whole data_type);
// Facts of the tables of 2 to 10, whatever the data type.
StoryCalculation MakeWordProblemData5(RandomSource& random, Operation operation, Whole data_type);
// All four operations: sums and differences as MakeWordProblemData24, or a one-digit multiplier or divisor.
StoryCalculation MakeWordProblemData3(RandomSource& random, Operation operation, Whole data_type);

// The first step of a two-step problem: Operand1 is given, and ResultValue is the second quantity.
// So many more or fewer, at most within 100.
StoryCalculation MakeWordProblemData20(RandomSource& random, Operation operation, Whole data_type);
// So many times more or fewer, within the tables.
StoryCalculation MakeWordProblemData19(RandomSource& random, Operation operation, Whole data_type);
// All four operations, at most within 1000.
StoryCalculation MakeWordProblemData28(RandomSource& random, Operation operation, Whole data_type);

}  // namespace quorvia
